// What the diagrams window draws, on the offscreen platform: the supports and the hogging region
// of one and two spans, the deflection limits labelled with the longer span, the longitudinal
// shear resistance skipping stations without a shear span, and every number drawn equal to what
// `orvalis viga --json` and `orvalis vibracao --json` give for the same slab and type.
#include "Apoio_Diagramas.hpp"
#include "core/UN_Funcoes.hpp"
#include "vibration/windows/Vista_Grafico.hpp"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

using namespace orvalis;
using namespace diagramas_testes;
using Aba = TFormDesenhaDiagramas::Aba;

namespace {

constexpr Aba Abas_Diagramas[] = {
    TFormDesenhaDiagramas::Aba_Corte, TFormDesenhaDiagramas::Aba_Momentos, TFormDesenhaDiagramas::Aba_Modo,
    TFormDesenhaDiagramas::Aba_Corte_Horizontal, TFormDesenhaDiagramas::Aba_Deformada};

const Serie_Grafico& Serie(const Modelo_Grafico& g, std::string_view nome) {
    const Serie_Grafico* s = g.Serie(nome);
    if (s == nullptr) throw std::runtime_error("sem a série " + std::string(nome));
    return *s;
}

std::string N(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The station values of a series against a block of the command line's result.
void Comparar(const Serie_Grafico& s, std::size_t inicio, const nlohmann::json& x, const nlohmann::json& v,
              double factor) {
    ASSERT_GE(s.Pontos.size(), inicio + 101) << s.Nome;
    for (std::size_t i = 0; i < 101; ++i) {
        const double y = factor * v[i].get<double>();
        EXPECT_NEAR(s.Pontos[inicio + i].x, x[i].get<double>(), 1e-12) << s.Nome << " " << i;
        EXPECT_NEAR(s.Pontos[inicio + i].y, y, 1e-9 * std::max(1.0, std::fabs(y))) << s.Nome << " " << i;
    }
}

// A shear series against a shear block: the interior support of two spans is drawn as its two
// faces (the command line's "apoio_interior", key `chave`), left then right, in place of its station.
void Comparar_Corte(const Serie_Grafico& s, const nlohmann::json& viga, int bloco, const char* chave) {
    const auto& x = viga["blocos"][3];
    const auto& v = viga["blocos"][bloco];
    const int apoio = viga.contains("apoio_interior") ? viga["apoio_interior"]["estacao"].get<int>() : -1;
    std::vector<Ponto_Grafico> esperados;
    for (int i = 0; i < 101; ++i) {
        const double xi = x[i].get<double>();
        if (i == apoio)
            for (int face = 0; face < 2; ++face)
                esperados.push_back({xi, viga["apoio_interior"][chave][face].get<double>()});
        else
            esperados.push_back({xi, v[i].get<double>()});
    }
    ASSERT_EQ(s.Pontos.size(), esperados.size()) << s.Nome;
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        const double y = esperados[i].y;
        EXPECT_NEAR(s.Pontos[i].x, esperados[i].x, 1e-12) << s.Nome << " " << i;
        EXPECT_NEAR(s.Pontos[i].y, y, 1e-9 * std::max(1.0, std::fabs(y))) << s.Nome << " " << i;
    }
}

} // namespace

TEST(TFormDesenhaDiagramas, Apoios_E_Momentos_Negativos_De_Um_E_Dois_Tramos) {
    Preparar();
    const struct {
        double L1, L2;
        std::vector<std::string> Apoios;
        bool Negativos;
    } casos[] = {{4.0, 0, {"A", "B"}, false}, {3.4, 4.2, {"A", "B", "C"}, true}};
    for (const auto& c : casos) {
        TFormDesenhaDiagramas j(Laje_Carregada(c.L1, c.L2), Tipo_Catalogo(3));
        Janela_Mostrada m(j);
        const double Lt = c.L1 + c.L2;
        for (Aba aba : Abas_Diagramas) {
            const Serie_Grafico& apoios = Serie(j.Grafico(aba), Serie_Apoios);
            EXPECT_EQ(apoios.Rotulos, c.Apoios) << aba;
            EXPECT_TRUE(apoios.Eixo_Superior && !apoios.Na_Legenda);
            EXPECT_DOUBLE_EQ(apoios.Pontos[1].x, c.L1);
            EXPECT_NEAR(apoios.Pontos.back().x, c.L2 > 0 ? Lt : c.L1, 1e-9);
        }
        const Serie_Grafico& med =
            Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Momentos), "Momento Fector Med");
        double minimo = 0;
        for (const Ponto_Grafico& p : med.Pontos)
            minimo = std::min(minimo, p.y);
        if (c.Negativos)
            EXPECT_LT(minimo, -1.0);
        else
            EXPECT_GE(minimo, -1e-9);
        // Closed on the axis just outside both ends; positive moments downwards.
        EXPECT_DOUBLE_EQ(med.Pontos.front().x, -0.01);
        EXPECT_NEAR(med.Pontos.back().x, Lt + 0.01, 1e-9);
        EXPECT_TRUE(j.Grafico(TFormDesenhaDiagramas::Aba_Momentos).Eixo_Y.Invertido);
    }
}

TEST(TFormDesenhaDiagramas, Limites_Da_Deformada_Com_O_Vao_Maior) {
    Preparar();
    const struct {
        double L1, L2;
        const char* Vao;
        double L;
    } casos[] = {{3.4, 4.2, " L2 / ", 4.2},
                 {4.2, 3.4, " L1 / ", 4.2},
                 {4.0, 4.0, " L1 / ", 4.0},
                 {5.0, 0, " L1 / ", 5.0}};
    for (const auto& c : casos) {
        TFormDesenhaDiagramas j(Laje_Carregada(c.L1, c.L2), Tipo_Catalogo(3));
        Janela_Mostrada m(j);
        const Modelo_Grafico& g = j.Grafico(TFormDesenhaDiagramas::Aba_Deformada);
        EXPECT_EQ(g.Eixo_Y.Minimo, -35.0);
        EXPECT_EQ(g.Eixo_Y.Maximo, 10.0);
        const Serie_Grafico& maximos = Serie(g, Serie_Maximos);
        const int divisores[] = {400, 300, 250};
        ASSERT_EQ(maximos.Pontos.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(maximos.Rotulos[i], c.Vao + std::to_string(divisores[i]) + " ") << c.L1 << " " << c.L2;
            EXPECT_DOUBLE_EQ(maximos.Pontos[i].x, 0);
            EXPECT_NEAR(maximos.Pontos[i].y, -1000 * c.L / divisores[i], 1e-9);
        }
    }
}

TEST(TFormDesenhaDiagramas, Corte_Horizontal_Salta_As_Estacoes_Sem_Vao_De_Corte) {
    Preparar();
    TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    Janela_Mostrada m(j);
    const Valores_Tipo t = Valores_Tipo::De(Tipo_Catalogo(3));
    // Under downward loads the shear falls along each span, so every station lies in the shear span
    // of one support or face: the window draws the resistance at all of them.
    const auto LS_janela = Bloco(j.Dados().ELU, Bloco_Vao_Corte);
    EXPECT_EQ(std::count(LS_janela.begin(), LS_janela.end(), 0.0), 0);
    EXPECT_EQ(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Corte_Horizontal), Serie_VRd_LS).Pontos.size(),
              101u);

    // Stations without a shear span (here made so in a copy of the window's data) are left out.
    Dados_Diagramas d = j.Dados();
    auto LS = Bloco(d.ELU, Bloco_Vao_Corte);
    const auto x = Bloco(d.ELU, Bloco_Abcissa);
    const std::vector<std::size_t> zeros = {10, 11, 60};
    for (std::size_t i : zeros)
        LS[i] = 0;
    const Modelo_Grafico g = Grafico_Diagrama(d, Diagrama::Corte_Horizontal);
    const Serie_Grafico& vrd = Serie(g, Serie_VRd_LS);
    ASSERT_EQ(vrd.Pontos.size(), 101 - zeros.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < 101; ++i) {
        if (LS[i] == 0) continue;
        EXPECT_DOUBLE_EQ(vrd.Pontos[k].x, x[i]);
        EXPECT_DOUBLE_EQ(vrd.Pontos[k].y, t.VL1Rd / LS[i] + t.VL2Rd * (LS[i] > 0 ? 1 : -1)) << i;
        ++k;
    }

    // The read-out at such a station names the other series, not this one.
    const Leitura_Grafico sem = Ler_Grafico(g, x[zeros.front()]);
    EXPECT_EQ(std::count_if(sem.Valores.begin(), sem.Valores.end(),
                            [](const Valor_Lido& v) { return v.Serie == Serie_VRd_LS; }),
              0);
    EXPECT_EQ(sem.Valores.size(), 2u); // LS and Ved
}

TEST(TFormDesenhaDiagramas, Numeros_Iguais_Aos_Da_Linha_De_Comandos) {
    Preparar();
    orvalis_testes::Pasta_Temporaria pasta;
    const int n = 5;
    const Registo_Laje laje = Laje_Carregada(3.4, 4.2);
    const std::filesystem::path ficheiro = pasta / "laje.Orvalis";
    ASSERT_TRUE(Escrever_Laje(ficheiro, laje));
    const TPavimento tipo = Tipo_Catalogo(n);
    TFormDesenhaDiagramas j(laje, tipo);
    Janela_Mostrada m(j);

    // The strength and the quasi-permanent runs, with the loads built here from the slab.
    const Cargas_Laje c = Cargas_Da_Laje(laje);
    const Valores_Tipo t = Valores_Tipo::De(tipo);
    auto viga = [&](double EI2, double fq, double fp, bool qp) {
        double q[2];
        for (int i = 0; i < 2; ++i)
            q[i] = qp ? t.g0 + c.gs[i] + c.gp[i] + c.c[i] * c.Q[i]
                      : 1.35 * t.g0 + fq * (c.gs[i] + c.gp[i] + c.Q[i]);
        return Orvalis_Json("viga --json --l1 " + N(c.L1) + " --l2 " + N(c.L2) + " --ei1 " + N(t.EI) +
                            " --ei2 " + N(EI2) + " --a1 " + N(c.a[0]) + " --a2 " + N(c.a[1]) + " --w1 " +
                            N(fp * c.P[0]) + " --w2 " + N(fp * c.P[1]) + " --q1 " + N(q[0]) + " --q2 " +
                            N(q[1]));
    };
    const nlohmann::json elu = viga(t.EI, 1.5, 1.5, false);
    const nlohmann::json qp = viga(t.EIs, 0, 1, true);
    ASSERT_TRUE(elu.contains("blocos") && qp.contains("blocos"));
    const auto& b = elu["blocos"];
    const auto& x = b[3];
    ASSERT_TRUE(elu.contains("apoio_interior"));
    Comparar_Corte(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Corte), "Esforço de Cálculo"), elu, 2, "corte");
    Comparar_Corte(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Corte), "Esforço Ved"), elu, 7,
                   "corte_calculo");
    Comparar(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Momentos), "Momento Fector de Cálculo"), 0, x, b[1],
             1);
    Comparar(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Momentos), "Momento Fector Med"), 1, x, b[6], 1);
    Comparar(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Corte_Horizontal), "LS em metros"), 0, x, b[5], 100);
    Comparar_Corte(
        Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Corte_Horizontal), "Esforço Actuante Ved ( kN/m )"), elu,
        7, "corte_calculo");
    Comparar(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Deformada), "Deformada"), 0, qp["blocos"][3],
             qp["blocos"][0], 1000);

    // The vibration mode, its labels and the comfort zone, at two dampings.
    for (int D : {3, 1}) {
        j.Escolher_Amortecimento(D);
        const nlohmann::json v =
            Orvalis_Json("vibracao " + ficheiro.string() + " --tipo " + std::to_string(n) +
                         " --amortecimento " + std::to_string(D) + " --json");
        ASSERT_TRUE(v.contains("zona")) << D;
        Comparar(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Modo), Serie_Modo), 0, x, v["modo"], 1);
        const Serie_Grafico& massa = Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Modo), Serie_Massa_Modal);
        EXPECT_EQ(massa.Rotulos[0], "Freq. Própria =" + Numero_Texto2(v["frequencia"].get<double>()) + " Hz");
        EXPECT_EQ(massa.Rotulos[1],
                  "Massa Modal  =" + Numero_Texto0(v["massa_modal"].get<double>()) + " kg ");
        EXPECT_EQ(j.Rotulo_Zona()->text().toStdString(), v["zona"].get<std::string>()) << D;
        const Modelo_Grafico& conforto = j.Grafico(TFormDesenhaDiagramas::Aba_Conforto);
        EXPECT_EQ(conforto.Nota, v["zona"].get<std::string>());
        EXPECT_EQ(conforto.Titulo[0], "Gráfico de OM-RMS90 - Amortecimento de " + std::to_string(D) + "%");
        EXPECT_EQ(conforto.Titulo[1], "Laje [ " + v["NOME"].get<std::string>() + " ]");
        ASSERT_EQ(conforto.Setas.size(), 2u);
        EXPECT_DOUBLE_EQ(conforto.Setas[0].Fim.x, v["frequencia"].get<double>());
        EXPECT_DOUBLE_EQ(conforto.Setas[0].Inicio.y, v["massa_modal"].get<double>() + 2000);
        EXPECT_DOUBLE_EQ(conforto.Setas[1].Inicio.x, v["frequencia"].get<double>() - 0.5);
    }
    // Changing the damping moves the zones only: curve D starts at 25861 kg at 1 %, 25889 kg at 3 %.
    EXPECT_DOUBLE_EQ(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Conforto), "Zona D").Pontos.front().y, 25861);
    j.Escolher_Amortecimento(3);
    EXPECT_DOUBLE_EQ(Serie(j.Grafico(TFormDesenhaDiagramas::Aba_Conforto), "Zona D").Pontos.front().y, 25889);
}

TEST(TFormDesenhaDiagramas, Leitura_Do_Ponteiro_Mostra_Os_Valores_Da_Estacao) {
    Preparar();
    TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    Janela_Mostrada m(j);
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Corte);
    Vista_Grafico* v = j.Vista(TFormDesenhaDiagramas::Aba_Corte);
    const auto x = Bloco(j.Dados().ELU, Bloco_Abcissa);
    const auto ved = Bloco(j.Dados().ELU, Bloco_Corte_Calculo);
    const Geometria_Grafico geo(v->Modelo(), QRectF(v->rect()), v->Escala());
    for (std::size_t i : {0u, 37u, 100u}) {
        v->Ler_Em(QPointF(geo.X(x[i]), geo.Area().center().y()));
        ASSERT_TRUE(v->Leitura().has_value()) << i;
        const auto& linhas = v->Leitura()->Linhas;
        EXPECT_EQ(linhas.front(), "x = " + Sem_Espacos(Numero_Texto2(x[i])) + " m");
        EXPECT_NE(
            std::find(linhas.begin(), linhas.end(), "Esforço Ved = " + Sem_Espacos(Numero_Texto2(ved[i]))),
            linhas.end())
            << i;
    }
    // Outside the plot nothing is read.
    v->Ler_Em(QPointF(2, 2));
    EXPECT_FALSE(v->Leitura().has_value());

    // The comfort chart reads frequency, mass and the zone under the pointer.
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Conforto);
    Vista_Grafico* c = j.Vista(TFormDesenhaDiagramas::Aba_Conforto);
    const Geometria_Grafico gc(c->Modelo(), QRectF(c->rect()), c->Escala());
    c->Ler_Em(gc.Ponto(j.Conforto().Seta_Frequencia.Fim.Frequencia, j.Conforto().Seta_Frequencia.Fim.Massa));
    ASSERT_TRUE(c->Leitura().has_value());
    ASSERT_EQ(c->Leitura()->Linhas.size(), 3u);
    EXPECT_EQ(c->Leitura()->Linhas[2], j.Rotulo_Zona()->text().toStdString());
}

TEST(TFormDesenhaDiagramas, Sem_Tabelas_OMRMS90_Avisa_Uma_Vez_E_Continua) {
    Preparar();
    // The catalogue is read first: reading it derives the settings' paths again.
    const TPavimento tipo = Tipo_Catalogo(3);
    orvalis_testes::Pasta_Temporaria vazia;
    Configuracao_Global& cfg = Var_Global();
    const std::string genericos = cfg.Caminho_Genericos;
    cfg.Caminho_Genericos = (vazia.Caminho / "").string();
    // Every message box is read and closed.
    std::vector<std::string> mensagens;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            mensagens.push_back(caixa->text().toStdString());
            caixa->done(QMessageBox::Ok);
        }
    });
    vigia.start(10);
    {
        TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), tipo);
        Janela_Mostrada m(j);
        j.Escolher_Amortecimento(1);
        orvalis_testes::Esperar([] { return false; }, 100);
        ASSERT_EQ(mensagens.size(), 1u);
        EXPECT_TRUE(mensagens[0].starts_with("Falta o Ficheiro das tabelas OM-RMS90")) << mensagens[0];
        const Modelo_Grafico& g = j.Grafico(TFormDesenhaDiagramas::Aba_Conforto);
        for (const Serie_Grafico& s : g.Series)
            EXPECT_TRUE(s.Pontos.empty()) << s.Nome;
        EXPECT_EQ(g.Setas.size(), 2u); // the floor's point is still marked
        EXPECT_TRUE(g.Nota.empty());
        EXPECT_EQ(j.Rotulo_Zona()->text(), QStringLiteral("(sem tabelas)"));
        EXPECT_EQ(j.Grafico(TFormDesenhaDiagramas::Aba_Conforto).Titulo[0],
                  "Gráfico de OM-RMS90 - Amortecimento de 1%");
        j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Conforto);
        EXPECT_FALSE(j.grab().isNull()); // drawn without zones
        // The diagrams do not need the tables.
        // (101 stations, the interior support drawn as its two faces.)
        EXPECT_EQ(j.Grafico(TFormDesenhaDiagramas::Aba_Corte).Serie("Esforço Ved")->Pontos.size(), 102u);
    }
    cfg.Caminho_Genericos = genericos;
}
