#include "analysis/Armadura_Apoio.hpp"

#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Tabela_Varoes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>

namespace orvalis {

namespace {

constexpr double Gama_C = 1.5;  // concrete, EN 1992-1-1 2.4.2.4
constexpr double Gama_S = 1.15; // reinforcement
// Reinforcement modulus taken equal to the structural steel's in composite structures
// (EN 1994-1-1 3.2(2)), as the catalogue does.
constexpr double Es = 210000.0;
constexpr double Kc = 0.4; // pure bending of the strip, EN 1992-1-1 expression (7.2) without axial force

// Bars for slabs: the diameters of the bar table up to 16 mm; spacings in m.
constexpr int Diametro_Max_Laje = 16;
constexpr std::array<double, 6> Espacamentos{0.10, 0.125, 0.15, 0.20, 0.25, 0.30};

// EN 1992-1-1 Table 7.2N (maximum bar diameter phi*s, mm) and Table 7.3N (maximum bar spacing,
// mm) for crack control, by steel stress; columns wk = 0.4, 0.3 and 0.2 mm; 0 where the table has
// no value.
struct Linha_Tabela {
    double Sigma;
    std::array<double, 3> Valor;
};
constexpr std::array<Linha_Tabela, 8> Tabela_7_2N{{
    {160, {40, 32, 25}},
    {200, {32, 25, 16}},
    {240, {20, 16, 12}},
    {280, {16, 12, 8}},
    {320, {12, 10, 6}},
    {360, {10, 8, 5}},
    {400, {8, 6, 4}},
    {450, {6, 5, 0}},
}};
constexpr std::array<Linha_Tabela, 6> Tabela_7_3N{{
    {160, {300, 300, 200}},
    {200, {300, 250, 150}},
    {240, {250, 200, 100}},
    {280, {200, 150, 50}},
    {320, {150, 100, 0}},
    {360, {100, 50, 0}},
}};

std::optional<int> Coluna_Wk(double wk) {
    if (std::fabs(wk - 0.4) < 1e-9) return 0;
    if (std::fabs(wk - 0.3) < 1e-9) return 1;
    if (std::fabs(wk - 0.2) < 1e-9) return 2;
    return std::nullopt;
}

// The rows of a column that hold a value (the table's dashes end a column).
template <std::size_t N> std::size_t Linhas_Validas(const std::array<Linha_Tabela, N>& t, int c) {
    std::size_t n = 0;
    while (n < N && t[n].Valor[c] > 0)
        ++n;
    return n;
}

// The value at a stress, linearly between rows; below the first row the first row's value holds
// (lower stresses allow at least as much), above the last row nothing is allowed.
template <std::size_t N>
double Valor_Na_Tensao(const std::array<Linha_Tabela, N>& t, double sigma, double wk) {
    const auto c = Coluna_Wk(wk);
    if (!c || !std::isfinite(sigma)) return 0;
    const std::size_t n = Linhas_Validas(t, *c);
    if (sigma <= t[0].Sigma) return t[0].Valor[*c];
    for (std::size_t i = 1; i < n; ++i)
        if (sigma <= t[i].Sigma) {
            const double f = (sigma - t[i - 1].Sigma) / (t[i].Sigma - t[i - 1].Sigma);
            return t[i - 1].Valor[*c] + f * (t[i].Valor[*c] - t[i - 1].Valor[*c]);
        }
    return 0;
}

// The largest stress at which the table still allows the value v (values fall as the stress
// rises); 0 when v exceeds the first row, the last row's stress when v is at or below its value.
template <std::size_t N> double Tensao_No_Valor(const std::array<Linha_Tabela, N>& t, double v, double wk) {
    const auto c = Coluna_Wk(wk);
    if (!c || !std::isfinite(v) || v > t[0].Valor[*c]) return 0;
    const std::size_t n = Linhas_Validas(t, *c);
    std::size_t i = 0; // the row of largest stress whose value still reaches v
    while (i + 1 < n && t[i + 1].Valor[*c] >= v)
        ++i;
    if (i + 1 == n) return t[i].Sigma;
    const double f = (t[i].Valor[*c] - v) / (t[i].Valor[*c] - t[i + 1].Valor[*c]);
    return t[i].Sigma + f * (t[i + 1].Sigma - t[i].Sigma);
}

// Stress block of EN 1992-1-1 3.1.7(3) and the ultimate strain, by concrete class.
double Lambda_Bloco(double fck) {
    return fck <= 50 ? 0.8 : 0.8 - (fck - 50) / 400;
}
double Eta_Bloco(double fck) {
    return fck <= 50 ? 1.0 : 1.0 - (fck - 50) / 200;
}
double Epsilon_Cu3(double fck) {
    return fck <= 50 ? 0.0035 : (2.6 + 35 * std::pow((90 - fck) / 100, 4)) / 1000;
}
double Ecm_Betao(double fck) {
    return 22000 * std::pow((fck + 8) / 10, 0.3);
} // MPa, Table 3.1

// k of EN 1992-1-1 7.3.2(2): 1.0 up to 300 mm, 0.65 from 800 mm, linear between.
double K_Altura(double h) {
    return std::clamp(1.0 - 0.35 * (h - 300) / 500, 0.65, 1.0);
}

struct Material {
    double fcd, fyd, lambda, eta, eps_cu, fct_eff, fctd, alfa_e;
};

Material Material_Da_Seccao(const Seccao_Apoio& S) {
    const double fctm = Fctm_Betao(S.fck);
    return {
        S.fck / Gama_C,
        S.fyk / Gama_S,
        Lambda_Bloco(S.fck),
        Eta_Bloco(S.fck),
        Epsilon_Cu3(S.fck),
        fctm,                // fct,eff: cracking expected after 28 days
        0.7 * fctm / Gama_C, // fctd = alpha_ct * fctk,0.05 / gamma_c, alpha_ct = 1
        // The mean modular ratio for short- and long-term loads of buildings (EN 1994-1-1
        // 5.4.2.2(11)), the one the catalogue's service stiffness uses.
        2 * Es / Ecm_Betao(S.fck),
    };
}

// The bars of one candidate in the section: the design of the hogging section with them.
struct Seccao_Com_Varoes {
    const Seccao_Apoio& S;
    const Material& Mat;
    double As, d;

    // The largest neutral axis depth at which the bars still yield.
    double X_Cedencia() const { return d * Mat.eps_cu / (Mat.eps_cu + Mat.fyd / Es); }

    // Hogging resistance, N.mm per m: bars at fyd while they yield, else by strain compatibility
    // (block force lambda*eta*fcd*b*x balancing As*Es*eps_cu*(d - x)/x).
    double MRd() const {
        const double bloco = Mat.eta * Mat.fcd * S.b_compressao;
        const double y = As * Mat.fyd / bloco;
        if (y / Mat.lambda <= X_Cedencia()) return As * Mat.fyd * (d - y / 2);
        const double a = Mat.lambda * bloco, b = As * Es * Mat.eps_cu, c = -b * d;
        const double x = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
        return a * x * (d - Mat.lambda * x / 2);
    }

    // The least area whose MRd() reaches Med (N.mm per m): the block depth y = lambda*x from
    // Med = eta*fcd*b*y*(d - y/2), then the bars at fyd while they yield, else at their strain
    // Es*eps_cu*(d - x)/x; nullopt when the ribs cannot carry Med above the bars.
    std::optional<double> As_Para(double Med) const {
        const double bloco = Mat.eta * Mat.fcd * S.b_compressao;
        const double mu = Med / (bloco * d * d);
        if (2 * mu >= 1) return std::nullopt;
        const double y = d * (1 - std::sqrt(1 - 2 * mu));
        const double x = y / Mat.lambda;
        if (x >= d) return std::nullopt;
        const double sigma = x <= X_Cedencia() ? Mat.fyd : Es * Mat.eps_cu * (d - x) / x;
        return bloco * y / sigma;
    }

    // Bar stress under a service moment (N.mm per m) in the cracked elastic section: compression
    // triangle of width b at the bottom, bars at the modular ratio alfa_e.
    double Tensao_Servico(double M) const {
        const double n_as = Mat.alfa_e * As, b = S.b_compressao;
        const double x = (-n_as + std::sqrt(n_as * n_as + 2 * b * n_as * d)) / b;
        return M / (As * (d - x / 3));
    }
};

std::string Formatar(const char* formato, double v) {
    char texto[64];
    std::snprintf(texto, sizeof texto, formato, v);
    std::string s = texto;
    std::replace(s.begin(), s.end(), '.', ','); // Portuguese decimal comma
    return s;
}

std::string Texto_Armadura(int diametro, double espacamento) {
    char texto[32];
    const bool centimetros = std::fabs(espacamento * 100 - std::round(espacamento * 100)) < 1e-9;
    std::snprintf(texto, sizeof texto, centimetros ? "Ø%d//%.2f" : "Ø%d//%.3f", diametro, espacamento);
    return texto;
}

bool Finito(std::initializer_list<double> v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

std::string Validar_Seccao(const Seccao_Apoio& s) {
    if (!Finito({s.h, s.hc, s.recobrimento, s.fck, s.fyk, s.b_compressao, s.wk_max}))
        return "Secção sobre o apoio com valores que não são números.";
    if (s.h <= 0 || s.hc <= 0 || s.hc > s.h) return "Alturas da laje inválidas (h e hc positivas, hc ≤ h).";
    if (s.recobrimento < 0 || s.recobrimento >= s.h) return "Recobrimento da armadura superior inválido.";
    if (s.fck <= 0 || s.fck > 90) return "Classe do betão inválida.";
    if (s.fyk <= 0) return "Classe do aço da armadura inválida.";
    if (s.b_compressao <= 0) return "Largura das nervuras comprimidas inválida.";
    if (!Coluna_Wk(s.wk_max)) return "Abertura de fendas limite inválida (0,2, 0,3 ou 0,4 mm).";
    return {};
}

std::string Validar_Momentos(const Momentos_Apoio& m) {
    if (!Finito({m.Med, m.Mqp, m.Mcr, m.x_apoio})) return "Momentos sobre o apoio que não são números.";
    if (m.x.size() != m.M.size() || m.x.size() < 2) return "Envolvente de momentos incompleta.";
    for (std::size_t i = 0; i < m.x.size(); ++i) {
        if (!std::isfinite(m.x[i]) || !std::isfinite(m.M[i]))
            return "Envolvente de momentos com valores inválidos.";
        if (i > 0 && m.x[i] < m.x[i - 1]) return "Envolvente de momentos fora de ordem.";
    }
    // A support on an end of the envelope may differ from it by rounding.
    const double folga = 1e-6 * std::max(1.0, m.x.back() - m.x.front());
    if (m.x_apoio < m.x.front() - folga || m.x_apoio > m.x.back() + folga)
        return "Apoio fora da envolvente de momentos.";
    return {};
}

// The moment of the envelope at the support: the station on it (the first met from the side
// looked at), or between the stations around it.
double Momento_No_Apoio(const Momentos_Apoio& m, int lado) {
    const std::size_t n = m.x.size();
    std::optional<double> no_apoio;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = lado > 0 ? k : n - 1 - k; // the station of the side's face comes last
        if (m.x[i] == m.x_apoio) no_apoio = m.M[i];
    }
    if (no_apoio) return *no_apoio;
    for (std::size_t i = 1; i < n; ++i)
        if (m.x[i] > m.x_apoio) {
            const double f = (m.x_apoio - m.x[i - 1]) / (m.x[i] - m.x[i - 1]);
            return m.M[i - 1] + f * (m.M[i] - m.M[i - 1]);
        }
    return m.M.back();
}

// How far from the support, on one side (-1 left, +1 right), the envelope stays below -Mcr
// (hogging beyond cracking), m: the first crossing, the envelope linear between stations.
double Extensao_Fendilhada(const Momentos_Apoio& m, double Mcr, int lado) {
    const double limite = -Mcr;
    double t_ant = 0, M_ant = Momento_No_Apoio(m, lado);
    if (M_ant >= limite) return 0;
    const std::size_t n = m.x.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = lado > 0 ? k : n - 1 - k;
        const double t = lado * (m.x[i] - m.x_apoio);
        if (t <= 0) continue;
        if (m.M[i] >= limite) return t_ant + (t - t_ant) * (limite - M_ant) / (m.M[i] - M_ant);
        t_ant = t;
        M_ant = m.M[i];
    }
    return t_ant; // cracked to the end of the span
}

struct Candidato {
    int Diametro = 0;
    double Espacamento = 0, As = 0, d = 0;
    double Razao = std::numeric_limits<double>::infinity();
    double As_Resistencia = 0, As_Minima = 0, MRd = 0, Sigma_s = 0, Sigma_Max = 0;
    double Fi_Max = 0, S_Max = 0; // the limits of the two rules at the bar stress (mm)
    bool Regra_Diametro = false;  // the diameter rule allows the larger stress
};

} // namespace

double Fctm_Betao(double fck) {
    if (!(fck > 0)) return 0;
    return fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + (fck + 8) / 10);
}

double Diametro_Max_Tabela_7_2N(double sigma_s, double wk) {
    return Valor_Na_Tensao(Tabela_7_2N, sigma_s, wk);
}
double Tensao_Max_Tabela_7_2N(double diametro_equivalente, double wk) {
    return Tensao_No_Valor(Tabela_7_2N, diametro_equivalente, wk);
}
double Espacamento_Max_Tabela_7_3N(double sigma_s, double wk) {
    return Valor_Na_Tensao(Tabela_7_3N, sigma_s, wk);
}
double Tensao_Max_Tabela_7_3N(double espacamento, double wk) {
    return Tensao_No_Valor(Tabela_7_3N, espacamento, wk);
}

double MRd_Menos_Varoes(const Seccao_Apoio& S, int diametro, double espacamento) {
    if (!Validar_Seccao(S).empty() || !(diametro > 0) || !(espacamento > 0) || !std::isfinite(espacamento))
        return 0;
    const double d = S.h - S.recobrimento - diametro / 2.0;
    if (d <= 0) return 0;
    const Material mat = Material_Da_Seccao(S);
    const double As = std::numbers::pi * diametro * diametro / 4 / espacamento;
    return Seccao_Com_Varoes{S, mat, As, d}.MRd() / 1e6;
}

Resultado_Armadura_Apoio Dimensionar_Armadura_Apoio(const Seccao_Apoio& S, const Momentos_Apoio& m,
                                                    Metodo_Dois_Tramos metodo, bool escorada,
                                                    bool com_textos) {
    Resultado_Armadura_Apoio r;
    r.Mensagem = Validar_Seccao(S);
    if (r.Mensagem.empty()) r.Mensagem = Validar_Momentos(m);
    if (!r.Mensagem.empty()) return r;

    const bool continua = metodo == Metodo_Dois_Tramos::Continua;
    // Moments in N.mm per metre of width; a sign given with a magnitude is not held against it.
    const double Med = continua ? std::fabs(m.Med) * 1e6 : 0.0;
    const double Mqp = std::fabs(m.Mqp) * 1e6;

    const Material mat = Material_Da_Seccao(S);

    // The uncracked strip just before the first crack: the topping (1000 mm/m wide, hc deep) over
    // the ribs (taken at their bottom width over the deck depth h - hc); deck and bars neglected.
    // Its tension zone above the neutral axis is Act and its depth hcr.
    const double hp = S.h - S.hc;
    const double area_nervuras = S.b_compressao * hp, area_lajeta = 1000 * S.hc;
    const double y0 =
        (area_nervuras * hp / 2 + area_lajeta * (hp + S.hc / 2)) / (area_nervuras + area_lajeta);
    const double hcr = S.h - y0;
    const double Act = 1000 * std::min(hcr, S.hc) + S.b_compressao * std::max(0.0, hcr - S.hc);
    const double k = K_Altura(S.h);
    const double As_Anti_Fendas = (escorada ? 0.004 : 0.002) * 1000 * S.hc;

    const double espacamento_max = std::min(2 * S.h, 350.0) / 1000; // EN 1994-1-1 9.2.1
    std::optional<Candidato> melhor_passa, melhor_tentativa;
    for (int fi : Diametros_Varoes) {
        if (fi > Diametro_Max_Laje) continue;
        for (double s : Espacamentos) {
            if (s > espacamento_max + 1e-12) continue;
            Candidato c;
            c.Diametro = fi;
            c.Espacamento = s;
            c.As = std::numbers::pi * fi * fi / 4 / s; // mm2 per m (bars of area pi*fi^2/4 every s m)
            c.d = S.h - S.recobrimento - fi / 2.0;
            if (c.d <= 0) continue;
            const Seccao_Com_Varoes sv{S, mat, c.As, c.d};
            c.MRd = sv.MRd();
            if (continua) {
                // Tables 7.2N/7.3N: the diameter rule with the diameter corrected for this section
                // by expression 7.6N, phi_s = phi*_s (fct,eff / 2.9) kc hcr / (2 (h - d)), read as
                // the equivalent phi* of the bar; the spacing rule as it stands. Either suffices.
                const double fi_equivalente = fi * (2.9 / mat.fct_eff) * 2 * (S.h - c.d) / (Kc * hcr);
                const double sigma_fi = Tensao_Max_Tabela_7_2N(fi_equivalente, S.wk_max);
                const double sigma_s = Tensao_Max_Tabela_7_3N(s * 1000, S.wk_max);
                c.Sigma_Max = std::max(sigma_fi, sigma_s);
                c.Regra_Diametro = sigma_fi >= sigma_s;
                // As,min with the bar stress the crack rule allows, never above fyk (7.3.2(2)).
                const double sigma_min = std::min(S.fyk, c.Sigma_Max);
                c.As_Minima = sigma_min > 0 ? Kc * k * mat.fct_eff * Act / sigma_min
                                            : std::numeric_limits<double>::infinity();
                const auto as_med = sv.As_Para(Med);
                c.As_Resistencia = as_med.value_or(std::numeric_limits<double>::infinity());
                // Service stress in the cracked section, whether or not Mqp reaches the cracking
                // moment (on the safe side).
                c.Sigma_s = sv.Tensao_Servico(Mqp);
                const double fator_fi = (mat.fct_eff / 2.9) * Kc * hcr / (2 * (S.h - c.d));
                c.Fi_Max = Diametro_Max_Tabela_7_2N(c.Sigma_s, S.wk_max) * fator_fi;
                c.S_Max = Espacamento_Max_Tabela_7_3N(c.Sigma_s, S.wk_max);
                const double r_res = Med > 0 ? Med / c.MRd : 0.0;
                const double r_fendas = c.Sigma_s <= 0    ? 0.0
                                        : c.Sigma_Max > 0 ? c.Sigma_s / c.Sigma_Max
                                                          : std::numeric_limits<double>::infinity();
                c.Razao = std::max({r_res, c.As_Minima / c.As, r_fendas});
            } else {
                c.As_Minima = As_Anti_Fendas;
                c.Razao = As_Anti_Fendas / c.As;
            }
            const auto mais_leve = [](const Candidato& a, const Candidato& b) {
                return a.As < b.As - 1e-9 || (a.As <= b.As + 1e-9 && a.Espacamento > b.Espacamento);
            };
            if (c.Razao <= 1 + 1e-12) {
                if (!melhor_passa || mais_leve(c, *melhor_passa)) melhor_passa = c;
            } else if (!melhor_tentativa || c.Razao < melhor_tentativa->Razao ||
                       (c.Razao == melhor_tentativa->Razao && mais_leve(c, *melhor_tentativa))) {
                melhor_tentativa = c;
            }
        }
    }
    if (!melhor_passa && !melhor_tentativa) {
        r.Mensagem = "Laje demasiado fina para o espaçamento dos varões.";
        return r;
    }
    const Candidato& c = melhor_passa ? *melhor_passa : *melhor_tentativa;
    r.Passa = melhor_passa.has_value();
    r.Razao = c.Razao;
    r.Nivel = Nivel_Razao(c.Razao);
    r.As_Adoptada = c.As;
    r.Diametro = c.Diametro;
    r.Espacamento = c.Espacamento;
    r.Armadura = Texto_Armadura(c.Diametro, c.Espacamento);
    r.MRd_Menos = c.MRd / 1e6;
    r.As_Minima = c.As_Minima;
    if (continua) {
        r.As_Resistencia = std::isfinite(c.As_Resistencia) ? c.As_Resistencia : 0.0;
        // Where the ribs cannot carry Med at all the strength area does not exist: the minimum area
        // stands and the ratio Med / MRd- shows the shortfall.
        r.As_Necessaria = std::max(r.As_Resistencia, std::isfinite(c.As_Minima) ? c.As_Minima : 0.0);
        r.Sigma_s = c.Sigma_s;
        r.Sigma_s_Max = c.Sigma_Max;
    }
    if (continua && com_textos) {
        const std::string wk = "wk ≤ " + Formatar("%.1f", S.wk_max) + " mm";
        const std::string sigma = "σs = " + Formatar("%.0f", c.Sigma_s) + " MPa";
        if (c.Regra_Diametro) {
            const bool cumpre = c.Diametro <= c.Fi_Max + 1e-9;
            r.Wk_Regra = "Ø" + std::to_string(c.Diametro) + (cumpre ? " ≤ " : " > ") + "Øs,máx " +
                         Formatar("%.1f", c.Fi_Max) + " mm (" + sigma + ", " + wk + ")";
        } else {
            const double s_mm = c.Espacamento * 1000;
            const bool cumpre = s_mm <= c.S_Max + 1e-9;
            r.Wk_Regra = "s = " + Formatar("%.0f", s_mm) + " mm" + (cumpre ? " ≤ " : " > ") + "smáx " +
                         Formatar("%.0f", c.S_Max) + " mm (" + sigma + ", " + wk + ")";
        }
    } else if (!continua) {
        r.As_Necessaria = As_Anti_Fendas;
        if (com_textos)
            r.Wk_Regra = "As ≥ " + Formatar("%.1f", escorada ? 0.4 : 0.2) +
                         " % de b·hc = " + Formatar("%.0f", As_Anti_Fendas) +
                         " mm²/m (vãos simplesmente apoiados, " + (escorada ? "escorada" : "não escorada") +
                         ")";
    }

    // Length: on each side with span, the hogging region beyond the cracking moment, at least a
    // quarter of the span beside it, plus the anchorage length lbd of EN 1992-1-1 8.4.3/8.4.4 with
    // the simplifications: straight bars, alpha1..alpha5 = 1 and the bar at fyd (on the safe side);
    // good bond (eta1 = 1) for slabs up to 250 mm, poor (0.7) above; eta2 = 1 (phi <= 32 mm).
    const double eta1 = S.h <= 250 ? 1.0 : 0.7;
    const double fbd = 2.25 * eta1 * 1.0 * mat.fctd;
    const double lb_rqd = c.Diametro / 4.0 * mat.fyd / fbd;
    const double lbd = std::max({lb_rqd, 10.0 * c.Diametro, 100.0}) / 1000; // m
    r.Amarracao = lbd;
    const double Mcr = std::fabs(m.Mcr);
    Momentos_Apoio envolvente = m;
    envolvente.x_apoio = std::clamp(m.x_apoio, m.x.front(), m.x.back());
    const auto lado = [&](int sentido) {
        const auto& e = envolvente;
        const double vao = sentido < 0 ? e.x_apoio - e.x.front() : e.x.back() - e.x_apoio;
        if (vao <= 0) return 0.0; // a restrained end: the bars go on into the restraining structure
        return std::max(Extensao_Fendilhada(e, Mcr, sentido), 0.25 * vao) + lbd;
    };
    r.Comprimento_Esquerda = lado(-1);
    r.Comprimento_Direita = lado(+1);
    r.Comprimento = r.Comprimento_Esquerda + r.Comprimento_Direita;
    return r;
}

Seccao_Apoio Seccao_Apoio_Do_Tipo(const TPavimento& tipo) {
    // The first number in a class name: "C25/30" gives 25, "A500" gives 500; 0 when there is none.
    const auto numero_da_classe = [&](Campo_Pavimento campo) {
        const std::string_view t = tipo.Texto(campo);
        const auto i = t.find_first_of("0123456789");
        if (i == std::string_view::npos) return 0.0;
        double v = 0;
        for (std::size_t j = i; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j)
            v = v * 10 + (t[j] - '0');
        return v;
    };
    Seccao_Apoio s;
    s.h = tipo.Altura();
    s.hc = tipo.Numero(Campo_Pavimento::ALTURAAB);
    // The cover of the catalogue's hogging resistance MRDN: bar axis 30 mm below the top with 10 mm
    // bars.
    s.recobrimento = 25;
    s.fck = numero_da_classe(Campo_Pavimento::BETAOT);
    s.fyk = numero_da_classe(Campo_Pavimento::ACO);
    // The ribs carry the compression at the bottom, where they are narrowest. The catalogue gives
    // the rib pitch (DEVIGOTAS) and the crest between ribs (DLVIGOTAS), so the rib's top width;
    // its bottom is narrower by the webs' horizontal run, 2 x 22.5 mm for the 60 mm trapezoidal
    // deck of the catalogue (a value the catalogue does not carry).
    const double passo = tipo.Espacamento_Vigotas();
    const double crista = tipo.Numero(Campo_Pavimento::DLVIGOTAS);
    constexpr double Projeccao_Almas = 2 * 22.5;
    s.b_compressao = passo > 0 ? std::max(0.0, passo - crista - Projeccao_Almas) * 1000 / passo : 0.0;
    return s;
}

} // namespace orvalis
