#pragma once
// The diagrams window: for the slab with the highlighted floor type, one tab per chart - shear,
// bending moments, the vibration mode (animated while its tab shows), longitudinal shear, the
// long-term deflection and the OM-RMS90 comfort chart with its damping list. Every tab prints
// its chart through a print preview; the shear, moment and comfort charts also export. The
// hidden "Impressões" picture of the title band prints the diagrams report from the same charts.
//
// The dynamics variant (TFormDesenhaDiagramasQuilta, "Dinâmica") shows only the vibration and
// comfort tabs, opens on the comfort chart and adds the damping and comfort-class picture
// viewers. Both open maximised and modal; every chart is computed once, when the window shows.
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"
#include "vibration/Diagramas.hpp"
#include "vibration/Grafico_OMRMS90.hpp"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace orvalis {

class Animador_Modo;
class Vista_Grafico;

class TFormDesenhaDiagramas : public QDialog {
    Q_OBJECT
public:
    enum Aba { Aba_Corte, Aba_Momentos, Aba_Modo, Aba_Corte_Horizontal, Aba_Deformada, Aba_Conforto };
    static constexpr int Abas_Total = 6;

    TFormDesenhaDiagramas(const Registo_Laje& laje, const TPavimento& tipo, QWidget* pai = nullptr);
    ~TFormDesenhaDiagramas() override;

    bool Dinamica() const { return dinamica_; }
    QTabWidget* Abas() const { return abas_; }
    QWidget* Pagina(Aba aba) const { return paginas_[static_cast<std::size_t>(aba)]; }
    Vista_Grafico* Vista(Aba aba) const { return vistas_[static_cast<std::size_t>(aba)]; }
    // The chart of a tab as shown (the mode at the amplitude last drawn).
    const Modelo_Grafico& Grafico(Aba aba) const;
    // Whether the tab is one this variant shows.
    bool Mostra(Aba aba) const;
    void Mostrar_Aba(Aba aba);

    bool Calculado() const { return calculado_; }
    const Dados_Diagramas& Dados() const { return *dados_; }
    const Grafico_OMRMS90& Conforto() const { return conforto_; }

    Animador_Modo& Animador() const { return *animador_; }
    QPushButton* Botao_Animacao() const { return botao_animacao_; }
    void Alternar_Animacao();

    // Damping D (1..7) of the comfort chart, as the list chooses it.
    int Amortecimento() const;
    void Escolher_Amortecimento(int D);
    QLabel* Rotulo_Zona() const { return rotulo_zona_; }

    // "Imprimir" and "Exportar" of a tab; "Impressões" of the title band.
    void Imprimir(Aba aba);
    void Exportar(Aba aba);
    void Impressoes();
    QToolButton* Botao_Impressoes() const { return botao_impressoes_; }

    // Fades out, then closes.
    void Fechar();

protected:
    TFormDesenhaDiagramas(const Registo_Laje& laje, const TPavimento& tipo, QWidget* pai, bool dinamica);

    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void Construir();
    QWidget* Construir_Pagina(Aba aba);
    void Calcular();
    void Desenhar_Conforto();
    void Desenhar_Modo(double amplitude);
    void Aba_Mudou();
    void Ver_Imagem(bool conforto);

    bool dinamica_;
    std::unique_ptr<Registo_Laje> laje_;
    TPavimento tipo_;
    std::unique_ptr<Dados_Diagramas> dados_;
    Grafico_OMRMS90 conforto_;
    bool tabelas_lidas_ = false;
    bool tabelas_avisadas_ = false;
    bool calculado_ = false;

    QTabWidget* abas_ = nullptr;
    std::array<QWidget*, Abas_Total> paginas_{};
    std::array<Vista_Grafico*, Abas_Total> vistas_{};
    Animador_Modo* animador_ = nullptr;
    QPushButton* botao_animacao_ = nullptr;
    QComboBox* amortecimento_ = nullptr;
    QLabel* rotulo_zona_ = nullptr;
    QToolButton* botao_impressoes_ = nullptr;
};

// The dynamics variant: the vibration and comfort tabs only, opening on the comfort chart, with
// the "?" (damping) and "Classe de  Conforto" picture viewers.
class TFormDesenhaDiagramasQuilta : public TFormDesenhaDiagramas {
    Q_OBJECT
public:
    TFormDesenhaDiagramasQuilta(const Registo_Laje& laje, const TPavimento& tipo, QWidget* pai = nullptr);
};

// Captions of the window.
inline constexpr std::string_view Titulo_Diagramas_Janela =
    "   Deformadas e Diagramas de Esforços e Dinâmica";
inline constexpr std::string_view Titulo_Dinamica_Janela = "Dinâmica";
inline constexpr std::string_view Iniciar_Animacao = " Iniciar animação";
inline constexpr std::string_view Parar_Animacao = " Para a  animação";

} // namespace orvalis
