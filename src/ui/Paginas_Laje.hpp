#pragma once
// The six pages of the slab editor's notebook, each a view of the project record refreshed by
// Actualizar: set-up (identification and materials), slab shape (the configuration picture),
// geometry, loads (both spans of a two-span slab), the chosen slab type, and the design summary.
// Labels of the set-up, shape and geometry pages open the window that edits them.
#include "core/Projecto_Record.hpp"

#include <QImage>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

class QButtonGroup;
class QLabel;
class QVBoxLayout;

namespace orvalis {

class Painel_Resultados;

// A page: its heading, then its content.
class Pagina_Laje : public QWidget {
public:
    Pagina_Laje(const QString& cabecalho, QWidget* pai);

protected:
    QVBoxLayout* Corpo() const { return corpo_; }

private:
    QVBoxLayout* corpo_;
};

class Pagina_Setup_Laje : public Pagina_Laje {
public:
    Pagina_Setup_Laje(std::function<void()> abrir_informativos, QWidget* pai);
    void Actualizar(const Registo_Laje& laje);

private:
    std::array<QLabel*, 3> textos_{};
    std::array<QButtonGroup*, 3> classes_{};
};

class Pagina_Forma_Laje : public Pagina_Laje {
public:
    Pagina_Forma_Laje(std::function<void()> abrir_lista, QWidget* pai);
    void Actualizar(const Registo_Laje& laje, const QImage& imagem);

private:
    QLabel* imagem_ = nullptr;
    QLabel* nome_ = nullptr;
};

class Pagina_Geometria_Laje : public Pagina_Laje {
public:
    Pagina_Geometria_Laje(std::function<void()> abrir_geometricos, QWidget* pai);
    void Actualizar(const Registo_Laje& laje);

private:
    std::array<QLabel*, 8> valores_{};
    QLabel* rotulo_l2_ = nullptr;
};

class Pagina_Cargas_Laje : public Pagina_Laje {
public:
    Pagina_Cargas_Laje(std::function<void()> abrir_cargas, QWidget* pai);
    void Actualizar(const Registo_Laje& laje);

private:
    std::array<std::array<QLabel*, 8>, 2> valores_{};
    QLabel* titulo_tramo2_ = nullptr;
};

class Pagina_Dimensionamento_Laje : public Pagina_Laje {
public:
    Pagina_Dimensionamento_Laje(std::function<void()> abrir_calculo, QWidget* pai);
    void Actualizar(const Registo_Laje& laje, const std::filesystem::path& caminho_impressao,
                    const QImage& imagem);

private:
    QLabel* imagem_ = nullptr;
    std::array<QLabel*, 5> textos_{};
};

class Pagina_Resultados_Laje : public Pagina_Laje {
public:
    explicit Pagina_Resultados_Laje(QWidget* pai);
    Painel_Resultados* Painel() const { return painel_; }

private:
    Painel_Resultados* painel_ = nullptr;
};

} // namespace orvalis
