#pragma once
// What the two print set-up windows share: the line with the page's own format, the printer with
// its properties, the paper formats the printer offers, the orientation, the number of copies and
// "&OK" / "&Cancelar". "&OK" reads the fields, then prints the pages the window asks for, in their
// order, on the printer chosen, as one print job: on an installed printer one document whose sheets
// are the pages and copies; on the file printer one PDF file. A field that cannot be read shows why and
// prints nothing; the window closes once the print has been sent.
#include "report/Calculos_Impressao.hpp"
#include "report/UReporte.hpp"
#include "report/windows/Servicos_Impressao.hpp"
#include "ui/Janela_Edicao.hpp"

#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;

namespace orvalis {

// A whole number as typed in a field (blanks around it allowed); nothing when it is not one.
std::optional<int> Inteiro_Do_Campo(const QString& texto);
// The message for a field that is not a whole number: "'abc' não é um número inteiro válido."
QString Aviso_Inteiro_Invalido(const QString& texto);

class Configurar_Impressao : public Janela_Edicao {
    Q_OBJECT
public:
    ~Configurar_Impressao() override;

    QLabel* Legenda_Tamanho() const { return legenda_; }
    QComboBox* Impressoras() const { return impressoras_; }
    QPushButton* Botao_Propriedades() const { return propriedades_; }
    QGroupBox* Grupo_Papel() const { return grupo_papel_; }
    QRadioButton* Botao_Papel(Papel papel) const { return papeis_[static_cast<std::size_t>(papel)]; }
    QRadioButton* Vertical() const { return vertical_; }
    QRadioButton* Horizontal() const { return horizontal_; }
    QLineEdit* Copias() const { return copias_; }

    // Another printer: its paper sizes decide the paper choices and the group's caption; a chosen
    // paper it does not offer gives way to the start choice.
    void Escolher_Impressora(int indice);
    // The print target of the paper and orientation chosen; nothing while no paper is chosen.
    std::optional<int> Alvo() const;

    // "&OK". True when the print was sent and the window closes.
    bool Imprimir();

protected:
    // The pages of the print and, when a page outside the report stopped it, the message to show
    // after the pages before it were printed.
    struct Pedido_Impressao {
        Sequencia_Impressao Sequencia;
        QString Aviso_Fora;
    };

    Configurar_Impressao(const QString& titulo, const TReporte& reporte, int pagina,
                         Servicos_Impressao servicos, QWidget* pai);
    // Builds the shared controls. The window's own: its choice of pages, left of the copies, and
    // a control that goes with the copies, under their number.
    void Construir(QWidget* paginas = nullptr, QWidget* junto_copias = nullptr);
    // The pages and copies in printing order for n copies; nothing (its message shown) when a
    // field of the window cannot be read.
    virtual std::optional<Pedido_Impressao> Pedido(int copias) = 0;

    void Avisar(const QString& mensagem);
    const TReporte& Reporte_() const { return reporte_; }
    int Pagina_() const { return pagina_; }

private:
    void Actualizar_Orientacao();
    void Seleccionar_Papel(std::optional<Papel> papel);
    bool Enviar(const Sequencia_Impressao& sequencia, int alvo);

    const TReporte& reporte_;
    int pagina_;
    int tipo_;
    Servicos_Impressao servicos_;
    Lista_Impressoras lista_;
    std::unique_ptr<QPrinter> impressora_;

    QLabel* legenda_ = nullptr;
    QComboBox* impressoras_ = nullptr;
    QPushButton* propriedades_ = nullptr;
    QGroupBox* grupo_papel_ = nullptr;
    QButtonGroup* botoes_papel_ = nullptr;
    std::array<QRadioButton*, Numero_Papeis> papeis_{};
    QRadioButton* vertical_ = nullptr;
    QRadioButton* horizontal_ = nullptr;
    QLineEdit* copias_ = nullptr;
};

} // namespace orvalis
