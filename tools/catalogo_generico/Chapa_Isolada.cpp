#include "Chapa_Isolada.hpp"

#include "Catalogo_Generico.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace orvalis::catalogo_generico {

namespace {

// A straight piece of one pitch's mid-line between heights z0 <= z1 (equal for a flat piece),
// z measured up from the tension flange.
struct Peca {
    double z0, z1, L;
};

double Comprimento_Alma() {
    const double horizontal = 0.5 * (Nervura_Topo - Nervura_Base);
    return std::hypot(Altura_Chapa, horizontal);
}

double Centro(const std::vector<Peca>& p) {
    double a = 0, s = 0;
    for (const auto& q : p) {
        a += q.L;
        s += q.L * 0.5 * (q.z0 + q.z1);
    }
    return s / a;
}

// Second moment of the pieces per unit thickness about the level c.
double Inercia_Pecas(const std::vector<Peca>& p, double c) {
    double i = 0;
    for (const auto& q : p) {
        const double h = q.z1 - q.z0, d = 0.5 * (q.z0 + q.z1) - c;
        i += q.L * (h * h / 12.0 + d * d);
    }
    return i;
}

// The effective pieces of one web for the neutral axis at height zn: the tension part whole, the
// compressed part reduced to b_e1 next to the compressed flange and b_e2 next to the neutral axis
// (EN 1993-1-5 Table 4.1).
void Alma_Efectiva(double zn, double t, double& rho, double& psi, std::vector<Peca>& pecas) {
    const double sw = Comprimento_Alma(), H = Altura_Chapa;
    const double por_altura = sw / H; // developed length per mm of height
    if (zn > 0.0) {
        const double hc = H - zn;
        psi = -zn / hc;
        rho = Rho_Interno(sw, t, psi, Fyp);
        const double beff = rho * hc * por_altura; // b_c = b / (1 - psi) is the compressed length
        const double be1 = 0.4 * beff, be2 = 0.6 * beff;
        pecas.push_back({0.0, zn, zn * por_altura});
        pecas.push_back({H - be1 / por_altura, H, be1});
        pecas.push_back({zn, zn + be2 / por_altura, be2});
    } else {
        // Whole web compressed (not met in bending of this profile, kept for completeness).
        psi = -zn / (H - zn);
        rho = Rho_Interno(sw, t, psi, Fyp);
        const double beff = rho * sw;
        const double be1 = 2.0 / (5.0 - psi) * beff, be2 = beff - be1;
        pecas.push_back({H - be1 / por_altura, H, be1});
        pecas.push_back({0.0, be2 / por_altura, be2});
    }
}

// Effective section with the flange of flat width b_comp (developed length L_comp) compressed and
// the flange of developed length L_trac in tension.
Seccao_Efectiva Seccao(double t, double b_comp, double L_comp, double L_trac) {
    Seccao_Efectiva s;
    s.Rho_Banzo = Rho_Interno(b_comp, t, 1.0, Fyp);
    const double banzo = s.Rho_Banzo < 1.0 ? s.Rho_Banzo * b_comp : L_comp;
    const double sw = Comprimento_Alma();
    double zn =
        Centro({{0.0, 0.0, L_trac}, {Altura_Chapa, Altura_Chapa, banzo}, {0.0, Altura_Chapa, 2.0 * sw}});
    std::vector<Peca> pecas;
    for (int i = 0; i < 200; ++i) {
        pecas = {{0.0, 0.0, L_trac}, {Altura_Chapa, Altura_Chapa, banzo}};
        for (int alma = 0; alma < 2; ++alma)
            Alma_Efectiva(zn, t, s.Rho_Alma, s.Psi_Alma, pecas);
        const double novo = Centro(pecas);
        const bool parado = std::fabs(novo - zn) < 1e-12;
        zn = novo;
        if (parado) break;
    }
    const double por_metro = 1000.0 / Passo * t;
    s.z = zn;
    s.I = Inercia_Pecas(pecas, zn) * por_metro;
    s.W = s.I / std::max(zn, Altura_Chapa - zn);
    s.M_Rd = s.W * Fyp / Gama_Ap * 1e-6;
    return s;
}

} // namespace

double K_Sigma_Interno(double psi) {
    if (psi > 0.0) return 8.2 / (1.05 + psi);
    if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return 5.98 * (1.0 - psi) * (1.0 - psi);
}

double Rho_Interno(double b, double t, double psi, double fy) {
    const double epsilon = std::sqrt(235.0 / fy);
    const double lambda = (b / t) / (28.4 * epsilon * std::sqrt(K_Sigma_Interno(psi)));
    if (lambda <= 0.5 + std::sqrt(0.085 - 0.055 * psi)) return 1.0;
    return std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda));
}

double Rw_Alma(double t, double alfa, double la) {
    const double phi =
        std::atan2(Altura_Chapa, 0.5 * (Nervura_Topo - Nervura_Base)) * 180.0 / std::numbers::pi;
    return alfa * t * t * std::sqrt(Fyp * E_Aco) * (1.0 - 0.1 * std::sqrt(Raio_Dobra / t)) *
           (0.5 + std::sqrt(0.02 * la / t)) * (2.4 + (phi / 90.0) * (phi / 90.0)) / 1.0;
}

Chapa_Isolada Calcular_Chapa_Isolada(double t_nominal) {
    const Propriedades_Chapa bruta = Calcular_Chapa(t_nominal);
    Chapa_Isolada c;
    c.t_nominal = t_nominal;
    c.t_calculo = bruta.t_calculo;
    c.Peso = bruta.Peso;
    c.I_Bruto = bruta.Ip;
    const double t = c.t_calculo;
    c.Positivo = Seccao(t, Banzo_Superior, Banzo_Superior + Reforco_Banzo, Banzo_Inferior);
    c.Negativo = Seccao(t, Banzo_Inferior, Banzo_Inferior, Banzo_Superior + Reforco_Banzo);
    const double almas_por_metro = 2.0 * 1000.0 / Passo;
    c.Rw_Extremo = Rw_Alma(t, 0.075, Apoio_Extremo_La) * almas_por_metro / 1000.0;
    c.Rw_Interior = Rw_Alma(t, 0.15, Apoio_Interior_Ss) * almas_por_metro / 1000.0;
    return c;
}

std::string Texto_Chapas() {
    std::string s =
        "# Chapa Tarsa 60 (S320GD+Z, fy = 320 MPa) isolada, como cofragem; valores por metro de largura.\n"
        "# Gerado por gerar_catalogo_generico --chapas; regras em docs/catalogo_generico.md.\n"
        "# Colunas: t nominal (mm), t de calculo (mm), peso (kN/m2), I bruto (mm4/m),\n"
        "#   I efectivo (mm4/m), W efectivo (mm3/m) e MRd (kN.m/m) em flexao positiva (banzo superior\n"
        "#   comprimido), os mesmos em flexao negativa (banzo inferior comprimido),\n"
        "#   Rw,Rd da alma no apoio extremo e no apoio interior (kN/m).\n";
    char linha[256];
    for (double t : Espessuras) {
        const Chapa_Isolada c = Calcular_Chapa_Isolada(t);
        std::snprintf(linha, sizeof linha, "%.1f %.2f %.4f %.0f %.0f %.0f %.3f %.0f %.0f %.3f %.3f %.3f\n",
                      c.t_nominal, c.t_calculo, c.Peso, c.I_Bruto, c.Positivo.I, c.Positivo.W,
                      c.Positivo.M_Rd, c.Negativo.I, c.Negativo.W, c.Negativo.M_Rd, c.Rw_Extremo,
                      c.Rw_Interior);
        s += linha;
    }
    return s;
}

} // namespace orvalis::catalogo_generico
