#include "analysis/VigaContinua.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace orvalis {
namespace {

constexpr int Elementos = 100;
constexpr int Nos = 101;
constexpr int Meia_Banda = 3;

// The stiffer zone around the interior support is counted in elements from n1 + 0.51111.
constexpr double Desvio_Zona = 0.51111;
constexpr double Inverso_Dois_Pi = 0.15915494309189535;
constexpr double Cem_Sobre_g = 10.193679918450561; // 100 / 9.81

// Integer nearest to x, halves to even, kept as a double so that the caller checks the range
// before any conversion. Written out rather than left to the floating-point rounding mode.
double Inteiro_Mais_Proximo(double x) {
    const double base = std::floor(x);
    const double resto = x - base;
    if (resto < 0.5) return base;
    if (resto > 0.5) return base + 1.0;
    return std::fmod(base, 2.0) == 0.0 ? base : base + 1.0;
}

// The integer nearest to x (halves to even), clamped to [minimo, maximo].
int Inteiro_Limitado(double x, int minimo, int maximo) {
    const double n = Inteiro_Mais_Proximo(x);
    if (!(n >= minimo)) return minimo;
    if (n > maximo) return maximo;
    return static_cast<int>(n);
}

double Quociente(double numerador, double divisor) {
    return divisor != 0.0 ? numerador / divisor : 0.0;
}

// Euler-Bernoulli element stiffness divided by EI, degrees of freedom (v1, theta1, v2, theta2).
struct Rigidez_Elemento {
    double a, b, c, d; // 12/dx^3, 6/dx^2, 4/dx, 2/dx

    explicit Rigidez_Elemento(double dx)
        : a(12.0 / (dx * dx * dx)), b(6.0 / (dx * dx)), c(4.0 / dx), d(2.0 / dx) {}
};

// Rayleigh's method with the vibration load F = -q1*l at every station, l the length of beam the
// station stands for (half of each element beside it: the element length inside a span). Returns
// the sum of the modal mass terms; f is 0 when there is no deflection to work with.
double Vibracao(Resultado_Viga& r, double q1, std::span<const double, Estacoes_Viga> comprimento, double& f) {
    const auto v = Bloco(r, Bloco_Flecha);
    auto trabalho = Bloco(r, Bloco_Trabalho_Vibracao);
    auto energia = Bloco(r, Bloco_Energia_Vibracao);
    auto modo = Bloco(r, Bloco_Modo);
    auto massa = Bloco(r, Bloco_Massa_Modal);
    double v_max = 0.0;
    for (double vi : v)
        v_max = std::max(v_max, std::abs(vi));
    double soma_trabalho = 0.0, soma_energia = 0.0, soma_massa = 0.0;
    for (int i = 0; i < Estacoes_Viga; ++i) {
        const double F = -q1 * comprimento[i];
        const double F_abs = std::abs(F);
        const double phi = Quociente(std::abs(v[i]), v_max);
        trabalho[i] = std::abs(F * v[i]);
        energia[i] = F_abs * v[i] * v[i];
        modo[i] = phi;
        massa[i] = 98.1 * F_abs * phi * phi;
        soma_trabalho += trabalho[i];
        soma_energia += energia[i];
        soma_massa += massa[i];
    }
    f = Inverso_Dois_Pi * std::sqrt(Cem_Sobre_g * Quociente(soma_trabalho, soma_energia));
    return soma_massa;
}

// One walk of a shear-span zone: stations from 'inicio' to 'fim' (step 'passo' = +1 or -1, going
// away from the support); a station whose absolute shear is below that of its neighbour on the
// support's side joins the zone and the segment between them (element e being the one between
// station e - 1 and station e) adds its area. The first station's neighbour is the station before
// it, or the shear given in 'partida' (a face of the interior support). Returns the area.
double Percorrer_Zona(std::span<const double, Estacoes_Viga> V, std::span<double, Estacoes_Viga> zona,
                      double numero, int inicio, int fim, int passo, const Viga_Factorizada& viga,
                      const double* partida = nullptr) {
    double area = 0.0;
    for (int i = inicio; passo > 0 ? i <= fim : i >= fim; i += passo) {
        const int vizinho = i - passo;
        const double V_vizinho = i == inicio && partida != nullptr ? *partida : V[vizinho];
        const int elemento = passo > 0 ? i : i + 1;
        if (std::abs(V[i]) < std::abs(V_vizinho)) {
            zona[i] = numero;
            area += std::abs((V[i] + V_vizinho) / 2.0 * viga.Elemento(elemento));
        }
    }
    return area;
}

bool Finitos(std::initializer_list<double> valores) {
    return std::all_of(valores.begin(), valores.end(), [](double v) { return std::isfinite(v); });
}

bool Um_Tramo_Calculavel(double EI1, double L1, double L2, double a1, double W1, double q1) {
    return Finitos({EI1, L1, L2, a1, W1, q1, L1 + L2}) && EI1 > 0.0 && L1 > 0.0 && L2 >= 0.0;
}

// Elements of span 1 of two spans: the share of the 100 that its length takes, rounded (halves to
// even, so that mirrored spans get mirrored meshes), at least 1 and at most 99. The interior support
// sits on the node of station n1.
int Elementos_Vao1(double L1, double L2) {
    return Inteiro_Limitado(Elementos * L1 / (L1 + L2), 1, Elementos - 1);
}

bool Dois_Tramos_Calculavel(double EI1, double EI2, double L1, double L2, double a1, double a2, double W1,
                            double W2, double q1, double q2) {
    if (!Finitos({EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2, L1 + L2, L1 + a2})) return false;
    return EI1 > 0.0 && EI2 > 0.0 && L1 > 0.0 && L2 >= 0.5;
}

void Anular(Resultado_Viga& r, double& f, double& massa_modal) {
    r.fill(0.0);
    r.Apoio = {};
    f = 0.0;
    massa_modal = 0.0;
}

// A result that overflowed (an absurdly small stiffness, huge loads) is returned as all zeros
// rather than carrying infinities or NaN to the caller.
void Anular_Se_Nao_Finito(Resultado_Viga& r, double& f, double& massa_modal) {
    bool finito = std::isfinite(f) && std::isfinite(massa_modal);
    for (double v : r)
        finito = finito && std::isfinite(v);
    for (const double* c : {r.Apoio.Corte, r.Apoio.Corte_Calculo})
        finito = finito && std::isfinite(c[0]) && std::isfinite(c[1]);
    if (!finito) Anular(r, f, massa_modal);
}

// The node (1..101) of a concentrated load W at a within a span of n elements of length h starting
// at node `primeiro`; 0 when it is dropped (too small, at or beyond the span's ends).
int No_Da_Carga(double W, double a, double L, double h, int n, int primeiro) {
    if (!(std::abs(W) > 0.001) || !(a < L)) return 0;
    const double k = Inteiro_Mais_Proximo(a / h);
    if (!(k >= 1.0 && k <= n - 1)) return 0;
    return primeiro + static_cast<int>(k);
}

void Copiar(const std::array<double, Estacoes_Viga>& de, std::span<double, Estacoes_Viga> para) {
    std::copy(de.begin(), de.end(), para.begin());
}

} // namespace

bool Viga_Factorizada::Preparar(double EI1, double EI2, double L1, double L2, bool rotula) {
    n_ = 0;
    apoio_ = 0;
    rotula_ = false;
    const bool dois = L2 >= 0.5;
    if (dois ? !Dois_Tramos_Calculavel(EI1, EI2, L1, L2, 0, 0, 0, 0, 0, 0)
             : !Um_Tramo_Calculavel(EI1, L1, L2, 0, 0, 0))
        return false;
    L1_ = L1;
    L2_ = L2;
    Lt_ = L1 + L2;

    // Elements: one span has 100 equal ones; two spans their own length each, the interior support
    // on the node of station n1.
    if (dois) {
        n1_ = Elementos_Vao1(L1, L2);
        const double h1 = L1 / n1_, h2 = L2 / (Elementos - n1_);
        for (int e = 1; e <= Elementos; ++e)
            h_[e] = e <= n1_ ? h1 : h2;
        x_[0] = 0.0;
        for (int i = 1; i < n1_; ++i)
            x_[i] = i * h1;
        x_[n1_] = L1;
        for (int i = n1_ + 1; i < Elementos; ++i)
            x_[i] = L1 + (i - n1_) * h2;
        x_[Elementos] = Lt_;
        apoio_ = n1_;
        rotula_ = rotula;
    } else {
        n1_ = Elementos;
        const double dx = Lt_ / Elementos;
        for (int e = 1; e <= Elementos; ++e)
            h_[e] = dx;
        x_[0] = 0.0;
        for (int i = 0; i < Elementos; ++i)
            x_[i + 1] = x_[i] + dx;
    }

    // Stiffness: on two spans a stiffer (cracked or reinforced) zone around the interior support,
    // 15 % of each span beyond it, counted in elements from n1 + 0.51111.
    for (int e = 1; e <= Elementos; ++e)
        ei_[e] = EI1;
    if (dois) {
        const int n2 = Elementos - n1_;
        const int lo = Inteiro_Limitado(n1_ + Desvio_Zona - 0.15 * n1_ - 1.0, 1, Elementos + 1);
        const int hi = Inteiro_Limitado(n1_ + Desvio_Zona + 0.15 * n2 + 1.0, 0, Elementos);
        for (int e = lo; e <= hi; ++e)
            ei_[e] = EI2;
    }

    // Equations in node order, deflection before rotation; the supports' deflections restrained. A
    // hinge gives the interior support a second rotation, that of span 2's side.
    std::array<std::array<int, 3>, Nos + 1> eq{};
    int n = 0;
    for (int no = 1; no <= Nos; ++no) {
        const bool apoiado = no == 1 || no == Nos || (dois && no == n1_ + 1);
        eq[no][0] = apoiado ? 0 : ++n;
        eq[no][1] = ++n;
        eq[no][2] = rotula_ && no == n1_ + 1 ? ++n : eq[no][1];
    }
    n_ = n;
    for (int e = 1; e <= Elementos; ++e)
        g_[e] = {eq[e][0], eq[e][2], eq[e + 1][0], eq[e + 1][1]};

    // Assembly into the symmetric band (entry (i, i + d) at banda[i][d], d = 0..3: two nodes hold
    // four consecutive equation numbers at most, a hinge five with the two rotations uncoupled).
    for (auto& linha : banda_)
        linha.fill(0.0);
    // The elements of a span share one length: its stiffness terms are divided out once.
    Rigidez_Elemento r(h_[1]);
    for (int e = 1; e <= Elementos; ++e) {
        if (h_[e] != h_[e - 1 > 0 ? e - 1 : 1]) r = Rigidez_Elemento(h_[e]);
        meio_[e] = h_[e] * 0.5;
        doze_avos_[e] = h_[e] * h_[e] / 12.0;
        const double ei = ei_[e];
        k_[e] = {ei * r.a, ei * r.b, ei * r.c, ei * r.d};
        const double a = k_[e][0], b = k_[e][1], c = k_[e][2], d = k_[e][3];
        const double k[4][4] = {{a, b, -a, b}, {b, c, -b, d}, {-a, -b, a, -b}, {b, d, -b, c}};
        const auto& g = g_[e];
        for (int p = 0; p < 4; ++p) {
            if (g[p] == 0) continue;
            for (int q = p; q < 4; ++q) {
                const int diagonal = g[q] - g[p];
                if (g[q] == 0 || diagonal < 0 || diagonal > Meia_Banda) continue;
                banda_[g[p]][diagonal] += k[p][q];
            }
        }
    }

    // Banded Gaussian elimination without pivoting (the stiffness of a supported beam with EI > 0 is
    // positive definite). Row i is reduced by the three rows above it; each reduced row is kept
    // divided by its pivot, so that the multiplier of row k on row i is the stored entry (k, i).
    // The pivots of the three rows above are carried along (p1..p3), so each row costs one division.
    double p1 = 0.0, p2 = 0.0, p3 = 0.0;
    auto& B = banda_;
    for (int i = 1; i <= n; ++i) {
        const double m1 = i > 1 ? B[i - 1][1] : 0.0, m2 = i > 2 ? B[i - 2][2] : 0.0,
                     m3 = i > 3 ? B[i - 3][3] : 0.0;
        // Undivided entries of the rows above: entry (k, j) = B[k][j - k] * pivot(k).
        const double pivo = B[i][0] - m3 * m3 * p3 - m2 * m2 * p2 - m1 * m1 * p1;
        const double e1 =
            B[i][1] - (i > 2 ? m2 * B[i - 2][3] * p2 : 0.0) - (i > 1 ? m1 * B[i - 1][2] * p1 : 0.0);
        const double e2 = B[i][2] - (i > 1 ? m1 * B[i - 1][3] * p1 : 0.0);
        const double e3 = B[i][3];
        const double inverso = 1.0 / pivo;
        B[i] = {inverso, e1 * inverso, e2 * inverso, e3 * inverso};
        p3 = p2;
        p2 = p1;
        p1 = pivo;
    }
    if (!std::isfinite(banda_[n][0])) n_ = 0;
    return n_ > 0;
}

void Viga_Factorizada::Resolver(const Cargas_Viga& c, Estacoes_Viga_Resultado& r) const {
    r.Apoio = {};
    if (n_ == 0 ||
        !Finitos({c.q[0], c.q[1], c.W[0], c.W[1], c.a[0], c.a[1], c.M_Extremo[0], c.M_Extremo[1]})) {
        r = {};
        return;
    }
    const bool dois = apoio_ > 0;
    // Slot 0 takes what falls on restrained displacements and is zeroed before it is read back, so
    // that neither the loads nor the end forces need a test per degree of freedom.
    std::array<double, Max_Eq + 1> u{};
    auto somar = [&](int equacao, double valor) { u[static_cast<std::size_t>(equacao)] += valor; };
    // Consistent nodal loads of each element's uniform load (exact nodal displacements).
    std::array<double, Estacoes_Viga> q;
    q[0] = 0.0;
    for (int e = 1; e <= Elementos; ++e) {
        q[e] = e <= n1_ ? c.q[0] : c.q[1];
        const double forca = q[e] * meio_[e], momento = q[e] * doze_avos_[e];
        const auto& g = g_[e];
        somar(g[0], -forca);
        somar(g[1], -momento);
        somar(g[2], -forca);
        somar(g[3], momento);
    }
    // Concentrated loads on the nearest node of their span, added to the uniform load there.
    if (const int no = No_Da_Carga(c.W[0], c.a[0], L1_, h_[1], n1_, 1); no > 0) somar(g_[no][0], -c.W[0]);
    if (dois)
        if (const int no = No_Da_Carga(c.W[1], c.a[1], L2_, h_[Elementos], Elementos - n1_, n1_ + 1); no > 0)
            somar(g_[no][0], -c.W[1]);
    // End moments: an applied couple m at the left end gives M = -m there, at the right end M = m.
    somar(g_[1][1], -c.M_Extremo[0]);
    somar(g_[Elementos][3], c.M_Extremo[1]);

    // Forward reduction and back substitution with the factorised rows.
    const auto& B = banda_;
    u[0] = 0.0;
    // Forward reduction with the stored multipliers, the reduced loads kept undivided.
    double c1 = 0.0, c2 = 0.0, c3 = 0.0; // reduced loads of rows i - 1, i - 2, i - 3
    for (int i = 1; i <= n_; ++i) {
        const double m1 = i > 1 ? B[i - 1][1] : 0.0, m2 = i > 2 ? B[i - 2][2] : 0.0,
                     m3 = i > 3 ? B[i - 3][3] : 0.0;
        const double ci = u[i] - m3 * c3 - m2 * c2 - m1 * c1;
        u[i] = ci;
        c3 = c2;
        c2 = c1;
        c1 = ci;
    }
    double x1 = 0.0, x2 = 0.0, x3 = 0.0;
    for (int i = n_; i >= 1; --i) {
        const double x = u[i] * B[i][0] - B[i][3] * x3 - B[i][2] * x2 - B[i][1] * x1;
        u[i] = x;
        x3 = x2;
        x2 = x1;
        x1 = x;
    }
    auto desl = [&](int equacao) { return u[static_cast<std::size_t>(equacao)]; };

    // Deflections, then the element end forces f = k*u with each element's own load: the left end of
    // element e gives station e - 1, the right end of the last element station 100; exact at nodes.
    for (int e = 1; e <= Elementos; ++e)
        r.Flecha[e - 1] = desl(g_[e][0]);
    r.Flecha[Elementos] = 0.0;
    auto forcas = [&](int e) {
        const auto& k = k_[e]; // EI.(12/h^3, 6/h^2, 4/h, 2/h)
        const auto& g = g_[e];
        const double v1 = desl(g[0]), t1 = desl(g[1]), v2 = desl(g[2]), t2 = desl(g[3]);
        const double dv = v1 - v2;
        return std::array<double, 4>{k[0] * dv + k[1] * (t1 + t2), k[1] * dv + k[2] * t1 + k[3] * t2,
                                     -k[0] * dv - k[1] * (t1 + t2), k[1] * dv + k[3] * t1 + k[2] * t2};
    };
    for (int e = 1; e <= Elementos; ++e) {
        const auto f = forcas(e);
        r.Momento[e - 1] = -f[1] - q[e] * doze_avos_[e];
        r.Corte[e - 1] = f[0] + q[e] * meio_[e];
        if (e == Elementos) {
            r.Momento[Elementos] = f[3] - q[e] * doze_avos_[e];
            r.Corte[Elementos] = -f[2] - q[e] * meio_[e];
        }
    }
    // The end moments are what the supports impose (zero on a free end), and a hinge carries none.
    r.Momento[0] = c.M_Extremo[0];
    r.Momento[Elementos] = c.M_Extremo[1];
    if (rotula_) r.Momento[apoio_] = 0.0;
    if (dois) {
        // The faces of the interior support: the end of span 1's last element and the start of span
        // 2's first; the support's station holds their mean.
        const auto fl = forcas(n1_);
        r.Apoio.Estacao = apoio_;
        r.Apoio.Corte[0] = -fl[2] - q[n1_] * meio_[n1_];
        r.Apoio.Corte[1] = r.Corte[apoio_];
        r.Corte[apoio_] = (r.Apoio.Corte[0] + r.Apoio.Corte[1]) / 2.0;
        r.Apoio.Corte_Calculo[0] = r.Apoio.Corte[0];
        r.Apoio.Corte_Calculo[1] = r.Apoio.Corte[1];
    }
    // One sum tells whether anything overflowed: an infinity or a NaN anywhere makes it non-finite.
    double soma = r.Apoio.Corte[0] + r.Apoio.Corte[1];
    for (int i = 0; i < Estacoes_Viga; ++i)
        soma += r.Flecha[i] + r.Momento[i] + r.Corte[i];
    if (!std::isfinite(soma)) r = {};
}

void Redistribuir_Apoio(const Viga_Factorizada& viga, Estacoes_Viga_Resultado& r, double fraccao) {
    const int b = viga.Estacao_Apoio();
    if (b == 0) return;
    const auto& x = viga.Abcissas();
    const double xs = viga.L1(), Lt = viga.Comprimento();
    // Taking t off the support moment: M changes by -t.x/xs on span 1 and -t.(Lt - x)/(Lt - xs) on
    // span 2, so the shear (dM/dx) changes by -t/xs and +t/(Lt - xs).
    const double t = fraccao * r.Momento[b];
    const double dV1 = -t / xs, dV2 = t / (Lt - xs);
    for (int i = 0; i <= b; ++i)
        r.Momento[i] -= t * x[i] / xs;
    for (int i = b + 1; i <= Elementos; ++i)
        r.Momento[i] -= t * (Lt - x[i]) / (Lt - xs);
    for (int i = 0; i < b; ++i)
        r.Corte[i] += dV1;
    for (int i = b + 1; i <= Elementos; ++i)
        r.Corte[i] += dV2;
    r.Apoio.Corte_Calculo[0] = r.Apoio.Corte[0] + dV1;
    r.Apoio.Corte_Calculo[1] = r.Apoio.Corte[1] + dV2;
    r.Apoio.Corte[0] = r.Apoio.Corte_Calculo[0];
    r.Apoio.Corte[1] = r.Apoio.Corte_Calculo[1];
    r.Corte[b] = (r.Apoio.Corte[0] + r.Apoio.Corte[1]) / 2.0;
}

void Vaos_Corte(const Viga_Factorizada& viga, const Estacoes_Viga_Resultado& r,
                std::span<double, Estacoes_Viga> zona, std::span<double, Estacoes_Viga> Ls) {
    std::fill(zona.begin(), zona.end(), 0.0);
    std::fill(Ls.begin(), Ls.end(), 0.0);
    const std::span<const double, Estacoes_Viga> V(r.Corte);
    const int b = viga.Estacao_Apoio();
    if (b == 0) {
        // One span: 1 walking right from the left support, 2 walking left from the right one.
        const double A1 = Percorrer_Zona(V, zona, 1.0, 1, Elementos - 1, +1, viga);
        const double A2 = Percorrer_Zona(V, zona, 2.0, Elementos - 1, 1, -1, viga);
        const double Ls1 = Quociente(A1, V[0]), Ls2 = Quociente(A2, V[Elementos]);
        zona[0] = 1.0;
        zona[Elementos] = 2.0;
        for (int i = 0; i <= Elementos; ++i)
            Ls[i] = zona[i] == 1.0 ? Ls1 : zona[i] == 2.0 ? Ls2 : 0.0;
        return;
    }
    // Two spans: walking away from each support, from each face of the interior one; a later zone
    // replaces an earlier one at the same station.
    const double Vl = r.Apoio.Corte[0], Vr = r.Apoio.Corte[1];
    const double A1 = Percorrer_Zona(V, zona, 1.0, 1, b - 1, +1, viga);
    const double A2 = Percorrer_Zona(V, zona, 2.0, b - 1, 0, -1, viga, &Vl);
    const double A3 = Percorrer_Zona(V, zona, 3.0, b + 1, Elementos, +1, viga, &Vr);
    const double A4 = Percorrer_Zona(V, zona, 4.0, Elementos - 1, b + 1, -1, viga);
    // A slab continuous over the interior support takes 0.9 of the shear span on that side; two
    // simply supported spans take it whole.
    const double k = viga.Rotula() ? 1.0 : 0.9;
    const double Ls1 = Quociente(A1, V[0]), Ls2 = k * Quociente(A2, Vl), Ls3 = k * Quociente(A3, Vr),
                 Ls4 = Quociente(A4, V[Elementos]);
    zona[0] = 1.0;
    zona[b] = 4.0;
    zona[Elementos] = 4.0;
    for (int i = 0; i <= Elementos; ++i) {
        const double z = zona[i];
        Ls[i] = z == 1.0 ? Ls1 : z == 2.0 ? Ls2 : z == 3.0 ? Ls3 : z == 4.0 ? Ls4 : 0.0;
    }
    Ls[b] = Ls3;
}

namespace {

// The solver's result blocks of one load case, with the redistributed design values, the shear
// spans and the vibration of the first span's load.
void Preencher(const Viga_Factorizada& viga, const Estacoes_Viga_Resultado& e, double q1, double fraccao,
               double factor_massa, Resultado_Viga& r, double& f, double& massa_modal) {
    Copiar(e.Flecha, Bloco(r, Bloco_Flecha));
    Copiar(e.Momento, Bloco(r, Bloco_Momento));
    Copiar(e.Corte, Bloco(r, Bloco_Corte));
    Copiar(viga.Abcissas(), Bloco(r, Bloco_Abcissa));
    Estacoes_Viga_Resultado d = e;
    Redistribuir_Apoio(viga, d, fraccao);
    Copiar(d.Momento, Bloco(r, Bloco_Momento_Calculo));
    Copiar(d.Corte, Bloco(r, Bloco_Corte_Calculo));
    r.Apoio = e.Apoio;
    r.Apoio.Corte_Calculo[0] = d.Apoio.Corte[0];
    r.Apoio.Corte_Calculo[1] = d.Apoio.Corte[1];
    Vaos_Corte(viga, d, Bloco(r, Bloco_Zona_Corte), Bloco(r, Bloco_Vao_Corte));
    std::array<double, Estacoes_Viga> comprimento;
    const int b = viga.Estacao_Apoio();
    for (int i = 0; i < Estacoes_Viga; ++i) {
        const int e_esq = std::max(i, 1), e_dir = std::min(i + 1, Elementos);
        comprimento[i] = b > 0 && i == b ? (viga.Elemento(e_esq) + viga.Elemento(e_dir)) / 2.0
                                         : viga.Elemento(i < b || b == 0 ? e_dir : e_esq);
    }
    massa_modal = factor_massa * Vibracao(r, q1, comprimento, f);
}

} // namespace

bool Viga_Calculavel(double EI1, double EI2, double L1, double L2, double a1, double a2, double W1, double W2,
                     double q1, double q2) {
    if (L2 < 0.5) return Um_Tramo_Calculavel(EI1, L1, L2, a1, W1, q1);
    return Dois_Tramos_Calculavel(EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2);
}

void Calcular_Viga1Tramo(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double /*EI2*/,
                         double L1, double L2, double a1, double /*a2*/, double W1, double /*W2*/, double q1,
                         double /*q2*/) {
    Anular(r, f, massa_modal);
    if (!Um_Tramo_Calculavel(EI1, L1, L2, a1, W1, q1)) return;
    Viga_Factorizada viga;
    // One span over L1 + L2: the second span's length, below half a metre, only lengthens it.
    if (!viga.Preparar(EI1, EI1, L1 + L2, 0.0)) return;
    Cargas_Viga c;
    c.q[0] = q1;
    c.W[0] = a1 < L1 ? W1 : 0.0;
    c.a[0] = a1;
    Estacoes_Viga_Resultado e;
    viga.Resolver(c, e);
    Preencher(viga, e, q1, 0.0, 1.0, r, f, massa_modal);
    Anular_Se_Nao_Finito(r, f, massa_modal);
}

void Calcular_Viga(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double EI2, double L1,
                   double L2, double a1, double a2, double W1, double W2, double q1, double q2) {
    if (L2 < 0.5) {
        Calcular_Viga1Tramo(r, f, massa_modal, EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2);
        return;
    }
    Anular(r, f, massa_modal);
    if (!Dois_Tramos_Calculavel(EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2)) return;
    Viga_Factorizada viga;
    if (!viga.Preparar(EI1, EI2, L1, L2)) return;
    Cargas_Viga c;
    c.q[0] = q1;
    c.q[1] = q2;
    c.W[0] = W1;
    c.W[1] = W2;
    c.a[0] = a1;
    c.a[1] = a2;
    Estacoes_Viga_Resultado e;
    viga.Resolver(c, e);
    // 30 % of the interior support moment redistributed for design.
    Preencher(viga, e, q1, Redistribuicao_Apoio, 0.981, r, f, massa_modal);
    Anular_Se_Nao_Finito(r, f, massa_modal);
}

} // namespace orvalis
