#pragma once
// The loads manager of a span ("Carregamentos Tramo 1", and its twin for span 2): the value of
// every load, the imposed-load category, and the three calculators (screeds, partition walls,
// transverse wall) opened on a copy of the record. Hovering a load shows its picture and caption;
// clicking the picture opens the last hovered load's editor. Closing always accepts. What the
// window decides is Modelo_Pesos_Sobrecargas; the window shows it.
#include "core/Projecto_Record.hpp"
#include "loads/UGestorCarregamentos.hpp"
#include "ui/Janela_Edicao.hpp"

#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvalis {

// The calculators the loads manager opens, each on a copy of the record for one span; each returns
// the record it leaves (with Aceite set when it accepted). Tests replace them.
struct Calculadoras_Cargas {
    using Calculadora = std::function<Registo_Laje(const Registo_Laje&, int tramo, QWidget* pai)>;
    Calculadora Betonilhas, Divisorias, Transversais;
};
// The program's own calculator windows.
Calculadoras_Cargas Calculadoras_Do_Programa();

class TPesos_Sobrecargas : public Janela_Edicao {
    Q_OBJECT
public:
    TPesos_Sobrecargas(const Registo_Laje& laje, QWidget* pai = nullptr,
                       Calculadoras_Cargas calculadoras = Calculadoras_Do_Programa());

    // After the window closed: the record it leaves (Aceite set).
    const Registo_Laje& Registo() const { return registo_; }
    Modelo_Pesos_Sobrecargas& Modelo() { return modelo_; }

    // The loads' editors, as their "?" buttons and labels open them.
    void Abrir_Peso_Proprio();
    void Abrir_Betonilhas();
    void Abrir_Divisorias();
    void Abrir_Transversais();
    void Abrir_Tramo2();
    // The imposed-load list chose a row; row 20 takes the user's three boxes (refused with a
    // message while they do not hold a name and two numbers).
    bool Escolher_Linha(int linha);
    // Accepts and closes.
    void Aceitar();

protected:
    TPesos_Sobrecargas(const Registo_Laje& laje, int tramo, QWidget* pai, Calculadoras_Cargas calculadoras);
    void Ao_Pedir_Saida() override { Aceitar(); }
    void done(int resultado) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void Construir();
    void Mostrar_Valores();
    void Mostrar_Imagem_Carga(int etiqueta);
    void Receber(const Registo_Laje& copia);
    void Abrir_Lista();

    Modelo_Pesos_Sobrecargas modelo_;
    int tramo_nomeado_;            // the span the messages name: 0 for a one-span slab
    std::optional<std::string> carga_confirmada_; // the user's own load as last taken (Windows-1252)
    Registo_Laje registo_;
    Calculadoras_Cargas calculadoras_;
    bool aceite_ = false;
    int ultima_etiqueta_ = 1; // last load hovered (1..4)
    int etiqueta_sobre_ = 0;  // the label under the pointer now
    QLabel* imagem_carga_ = nullptr;
    QLabel* legenda_carga_ = nullptr;
    QLabel* imagem_sobrecarga_ = nullptr;
    std::array<QLabel*, 5> valores_{}; // PP, Pr, Pd, Pt, X
    QComboBox* lista_ = nullptr;
    QLabel* categoria_ = nullptr;
    QLabel* q_ = nullptr;
    QLabel* psi1_ = nullptr;
    QLineEdit* nome_utilizador_ = nullptr;
    QLineEdit* carga_utilizador_ = nullptr;
    QLineEdit* factor_utilizador_ = nullptr;
    QPushButton* tramo2_ = nullptr;
};

// The same window for span 2: span-2 fields and suffixes, calculators in their span-2 mode, no
// span-2 button.
class TPesos_Sobrecargas2 : public TPesos_Sobrecargas {
    Q_OBJECT
public:
    TPesos_Sobrecargas2(const Registo_Laje& laje, QWidget* pai = nullptr,
                        Calculadoras_Cargas calculadoras = Calculadoras_Do_Programa())
        : TPesos_Sobrecargas(laje, 2, pai, std::move(calculadoras)) {}
};

} // namespace orvalis
