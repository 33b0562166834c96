#include "analysis/VigaContinua.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace orvalis {
namespace {

constexpr int Elementos = 100;
constexpr int Nos = 101;
constexpr int Max_Equacoes = 2 * Nos - 2;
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

// Node (1..101) nearest to the point at abscissa s of one span of equal elements dx (node k sits at
// (k - 1)*dx, a point halfway between two nodes goes to the even k - 1); 0 when it lies off the
// mesh (or s/dx is not a number).
int No_Da_Abcissa(double s, double dx) {
    const double n = Inteiro_Mais_Proximo(s / dx) + 1.0;
    return n >= 1.0 && n <= Nos ? static_cast<int>(n) : 0;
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

// The stiffness system of one call. Nodes, elements and equations are numbered from 1 as in the
// engineering description; index 0 of each table is unused.
struct Sistema_Viga {
    int n = 0; // number of equations
    // Equation number of the deflection [0] and rotation [1] of each node; 0 when restrained.
    std::array<std::array<int, 2>, Nos + 1> eq{};
    std::array<double, Elementos + 1> ei{};
    std::array<double, Elementos + 1> h{}; // element lengths
    // Symmetric band store: banda[i][d] is entry (i, i + d) of the upper triangle, d = 0..3.
    // Once solved it holds the reduced rows, each divided by its pivot.
    std::array<std::array<double, Meia_Banda + 1>, Max_Equacoes + 1> banda{};
    // Load vector, replaced by the displacements when solved.
    std::array<double, Max_Equacoes + 1> u{};
};

// Every degree of freedom starts free; the deflections of the support nodes are restrained; the
// free ones are numbered in node order, deflection before rotation.
void Numerar(Sistema_Viga& s, std::span<const int> apoios) {
    for (int no = 1; no <= Nos; ++no)
        s.eq[no] = {1, 1};
    for (int a : apoios)
        s.eq[a][0] = 0;
    int n = 0;
    for (int no = 1; no <= Nos; ++no)
        for (int g = 0; g < 2; ++g)
            if (s.eq[no][g] != 0) s.eq[no][g] = ++n;
    s.n = n;
}

// Puts a nodal load on a free degree of freedom, replacing what was there.
void Definir_Carga(Sistema_Viga& s, int no, int g, double valor) {
    if (no < 1 || no > Nos) return;
    const int q = s.eq[no][g];
    if (q > 0) s.u[q] = valor;
}

// Adds a nodal load to a free degree of freedom (a restrained one takes it as a reaction).
void Somar_Carga(Sistema_Viga& s, int no, int g, double valor) {
    if (no < 1 || no > Nos) return;
    const int q = s.eq[no][g];
    if (q > 0) s.u[q] += valor;
}

double Deslocamento(const Sistema_Viga& s, int no, int g) {
    const int q = s.eq[no][g];
    return q > 0 ? s.u[q] : 0.0;
}

// Euler-Bernoulli element stiffness divided by EI, degrees of freedom (v1, theta1, v2, theta2).
struct Rigidez_Elemento {
    double a, b, c, d; // 12/dx^3, 6/dx^2, 4/dx, 2/dx

    explicit Rigidez_Elemento(double dx)
        : a(12.0 / (dx * dx * dx)), b(6.0 / (dx * dx)), c(4.0 / dx), d(2.0 / dx) {}
};

void Montar(Sistema_Viga& s) {
    for (int e = 1; e <= Elementos; ++e) {
        const Rigidez_Elemento r(s.h[e]);
        const double k[4][4] = {
            {r.a, r.b, -r.a, r.b}, {r.b, r.c, -r.b, r.d}, {-r.a, -r.b, r.a, -r.b}, {r.b, r.d, -r.b, r.c}};
        const int g[4] = {s.eq[e][0], s.eq[e][1], s.eq[e + 1][0], s.eq[e + 1][1]};
        for (int p = 0; p < 4; ++p) {
            if (g[p] == 0) continue;
            for (int q = 0; q < 4; ++q) {
                const int diagonal = g[q] - g[p];
                // Two nodes hold four consecutive equation numbers at most: the offset never
                // exceeds the half-bandwidth.
                if (g[q] == 0 || diagonal < 0 || diagonal > Meia_Banda) continue;
                s.banda[g[p]][diagonal] += s.ei[e] * k[p][q];
            }
        }
    }
}

// Symmetric banded Gaussian elimination without pivoting (the stiffness matrix of a supported
// beam with EI > 0 is positive definite), forward reduction of the load vector and back
// substitution: about n * 3^2 operations.
//
// Row i is reduced by the three rows above it: entry (i, j) -= entry (k, i) * entry (k, j) /
// entry (k, k) for k = max(j - 3, 1) .. i - 1, j = i .. i + 3, and the load of row i by the same
// multipliers entry (k, i) / entry (k, k). The three reduced rows above are carried in local
// variables (a row "above" the first is an identity row, which reduces nothing), so the only
// dependency from row to row is one division and one multiply-add. Each reduced row is then kept
// divided by its pivot, which turns the back substitution into multiply-adds.
void Resolver(Sistema_Viga& s) {
    struct Linha {
        double pivo = 1.0, e1 = 0.0, e2 = 0.0, e3 = 0.0, carga = 0.0; // entries (k, k..k+3), load
    };
    auto& B = s.banda;
    auto& u = s.u;
    const int n = s.n;
    Linha p1, p2, p3; // rows i - 1, i - 2, i - 3
    for (int i = 1; i <= n; ++i) {
        const double m1 = p1.e1 / p1.pivo; // entry (i-1, i) / entry (i-1, i-1)
        const double m2 = p2.e2 / p2.pivo; // entry (i-2, i) / entry (i-2, i-2)
        const double m3 = p3.e3 / p3.pivo; // entry (i-3, i) / entry (i-3, i-3)
        Linha r;
        r.pivo = B[i][0] - m3 * p3.e3 - m2 * p2.e2 - m1 * p1.e1;
        r.e1 = B[i][1] - m2 * p2.e3 - m1 * p1.e2;
        r.e2 = B[i][2] - m1 * p1.e3;
        r.e3 = B[i][3];
        r.carga = u[i] - m3 * p3.carga - m2 * p2.carga - m1 * p1.carga;
        const double inverso = 1.0 / r.pivo;
        B[i] = {inverso, r.e1 * inverso, r.e2 * inverso, r.e3 * inverso};
        u[i] = r.carga * inverso;
        p3 = p2;
        p2 = p1;
        p1 = r;
    }
    // Back substitution with the rows divided by their pivots; entries past row n are zero.
    double x1 = 0.0, x2 = 0.0, x3 = 0.0; // solutions of rows i + 1, i + 2, i + 3
    for (int i = n; i >= 1; --i) {
        const double x = u[i] - B[i][3] * x3 - B[i][2] * x2 - B[i][1] * x1;
        u[i] = x;
        x3 = x2;
        x2 = x1;
        x1 = x;
    }
}

// Deflection of every station (station i sits at node i + 1; restrained nodes give 0).
void Flechas(const Sistema_Viga& s, Resultado_Viga& r) {
    auto v = Bloco(r, Bloco_Flecha);
    for (int i = 0; i < Estacoes_Viga; ++i)
        v[i] = Deslocamento(s, i + 1, 0);
}

// End forces f = k*u of element e from the nodal displacements (without the element's own load).
std::array<double, 4> Forcas_Elemento(const Sistema_Viga& s, int e) {
    const Rigidez_Elemento k(s.h[e]);
    const double v1 = Deslocamento(s, e, 0), t1 = Deslocamento(s, e, 1);
    const double v2 = Deslocamento(s, e + 1, 0), t2 = Deslocamento(s, e + 1, 1);
    const double ei = s.ei[e];
    return {
        ei * (k.a * v1 + k.b * t1 - k.a * v2 + k.b * t2), ei * (k.b * v1 + k.c * t1 - k.b * v2 + k.d * t2),
        ei * (-k.a * v1 - k.b * t1 + k.a * v2 - k.b * t2), ei * (k.b * v1 + k.d * t1 - k.b * v2 + k.c * t2)};
}

// Element end forces f = k*u: the left end of element e gives station e - 1 (moment -f2, shear f1),
// the right end of the last element gives station 100 (moment f4, shear -f3).
void Forcas_Extremidade(const Sistema_Viga& s, Resultado_Viga& r) {
    auto M = Bloco(r, Bloco_Momento);
    auto V = Bloco(r, Bloco_Corte);
    for (int e = 1; e <= Elementos; ++e) {
        const auto f = Forcas_Elemento(s, e);
        M[e - 1] = -f[1];
        V[e - 1] = f[0];
        if (e == Elementos) {
            M[Elementos] = f[3];
            V[Elementos] = -f[2];
        }
    }
}

void Abcissas(Resultado_Viga& r, double dx) {
    auto x = Bloco(r, Bloco_Abcissa);
    x[0] = 0.0;
    for (int i = 0; i < Elementos; ++i)
        x[i + 1] = x[i] + dx;
}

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
// support's side joins the zone and the segment between them (element h, the element between
// station e - 1 and station e being element e) adds its area. The first station's neighbour is the
// station before it, or the shear given in 'partida' (a face of the interior support). Returns the
// area.
double Percorrer_Zona(std::span<const double, Estacoes_Viga> V, std::span<double, Estacoes_Viga> zona,
                      double numero, int inicio, int fim, int passo,
                      const std::array<double, Elementos + 1>& h, const double* partida = nullptr) {
    double area = 0.0;
    for (int i = inicio; passo > 0 ? i <= fim : i >= fim; i += passo) {
        const int vizinho = i - passo;
        const double V_vizinho = i == inicio && partida != nullptr ? *partida : V[vizinho];
        const int elemento = passo > 0 ? i : i + 1;
        if (std::abs(V[i]) < std::abs(V_vizinho)) {
            zona[i] = numero;
            area += std::abs((V[i] + V_vizinho) / 2.0 * h[elemento]);
        }
    }
    return area;
}

void Copiar_Bloco(Resultado_Viga& r, Bloco_Viga de, Bloco_Viga para) {
    const auto origem = Bloco(r, de);
    std::copy(origem.begin(), origem.end(), Bloco(r, para).begin());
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

void Um_Tramo(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double L1, double L2, double a1,
              double W1, double q1) {
    Sistema_Viga s;
    const double dx = (L1 + L2) / Elementos;
    s.h.fill(dx);

    if (a1 >= L1) W1 = 0.0;
    const int n1 = W1 > 0.001 ? No_Da_Abcissa(a1, dx) : 0;

    for (int e = 1; e <= Elementos; ++e)
        s.ei[e] = EI1;
    const int apoios[] = {1, Nos};
    Numerar(s, apoios);
    Montar(s);

    // The end terms of the consistent load are taken over the span L1.
    const double l = L1 / Elementos;
    const double momento_extremo = q1 * l * l / 12.0;
    for (int no = 2; no <= Elementos; ++no)
        Definir_Carga(s, no, 0, -q1 * dx);
    Definir_Carga(s, 1, 1, -momento_extremo);
    Definir_Carga(s, Nos, 1, momento_extremo);
    // The wall stands on the slab: its line load adds to the uniform load's share at its node.
    if (n1 >= 2 && n1 <= Elementos) Somar_Carga(s, n1, 0, -W1);

    Resolver(s);
    Flechas(s, r);
    auto v = Bloco(r, Bloco_Flecha);
    v[0] = 0.0;
    v[Elementos] = 0.0;

    // Element end forces, then the part of the uniform load that the nodal loads left out.
    Forcas_Extremidade(s, r);
    auto M = Bloco(r, Bloco_Momento);
    auto V = Bloco(r, Bloco_Corte);
    M[0] -= momento_extremo;
    M[Elementos] -= momento_extremo;
    for (int i = 0; i < Elementos; ++i)
        V[i] += q1 * l / 2.0;
    V[Elementos] -= q1 * l / 2.0;

    Abcissas(r, dx);

    // Shear-span zones: 1 walking right from the left support, 2 walking left from the right one.
    auto zona = Bloco(r, Bloco_Zona_Corte);
    auto Ls = Bloco(r, Bloco_Vao_Corte);
    const double A1 = Percorrer_Zona(V, zona, 1.0, 1, Elementos - 1, +1, s.h);
    const double A2 = Percorrer_Zona(V, zona, 2.0, Elementos - 1, 1, -1, s.h);
    const double Ls1 = Quociente(A1, V[0]);
    const double Ls2 = Quociente(A2, V[Elementos]);
    zona[0] = 1.0;
    Ls[0] = Ls1;
    zona[Elementos] = 2.0;
    Ls[Elementos] = Ls2;
    for (int i = 1; i < Elementos; ++i)
        Ls[i] = zona[i] == 1.0 ? Ls1 : zona[i] == 2.0 ? Ls2 : 0.0;

    std::array<double, Estacoes_Viga> comprimento;
    comprimento.fill(dx);
    massa_modal = Vibracao(r, q1, comprimento, f);

    Copiar_Bloco(r, Bloco_Momento, Bloco_Momento_Calculo);
    Copiar_Bloco(r, Bloco_Corte, Bloco_Corte_Calculo);
}

void Dois_Tramos(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double EI2, double L1,
                 double L2, double a1, double a2, double W1, double W2, double q1, double q2) {
    Sistema_Viga s;
    const int n1 = Elementos_Vao1(L1, L2);
    const int n2 = Elementos - n1;
    const double h1 = L1 / n1, h2 = L2 / n2;
    const int b = n1;     // station of the interior support
    const int ns = b + 1; // its node
    const double Lt = L1 + L2;

    // Element lengths and uniform loads: span 1 is elements 1..n1, span 2 the rest.
    std::array<double, Elementos + 1> q{};
    for (int e = 1; e <= Elementos; ++e) {
        s.h[e] = e <= n1 ? h1 : h2;
        q[e] = e <= n1 ? q1 : q2;
    }

    // Stiffer (cracked or reinforced) zone around the interior support: 15 % of each span beyond it.
    for (int e = 1; e <= Elementos; ++e)
        s.ei[e] = EI1;
    const int lo = Inteiro_Limitado(n1 + Desvio_Zona - 0.15 * n1 - 1.0, 1, Elementos + 1);
    const int hi = Inteiro_Limitado(n1 + Desvio_Zona + 0.15 * n2 + 1.0, 0, Elementos);
    for (int e = lo; e <= hi; ++e)
        s.ei[e] = EI2;

    const int apoios[] = {1, ns, Nos};
    Numerar(s, apoios);
    Montar(s);

    // Consistent nodal loads of the uniform load of every element (exact nodal displacements).
    for (int e = 1; e <= Elementos; ++e) {
        const double forca = q[e] * s.h[e] / 2.0, momento = q[e] * s.h[e] * s.h[e] / 12.0;
        Somar_Carga(s, e, 0, -forca);
        Somar_Carga(s, e + 1, 0, -forca);
        Somar_Carga(s, e, 1, -momento);
        Somar_Carga(s, e + 1, 1, momento);
    }
    // A concentrated load on the node nearest its position within its own span, added to the
    // uniform load there; at or beyond the span's end it is dropped, on a support the support takes it.
    if (a1 >= L1) W1 = 0.0;
    if (std::abs(W1) > 0.001) {
        const double k = Inteiro_Mais_Proximo(a1 / h1);
        if (k >= 1.0 && k <= n1 - 1) Somar_Carga(s, static_cast<int>(k) + 1, 0, -W1);
    }
    if (a2 >= L2) W2 = 0.0;
    if (std::abs(W2) > 0.001) {
        const double k = Inteiro_Mais_Proximo(a2 / h2);
        if (k >= 1.0 && k <= n2 - 1) Somar_Carga(s, n1 + static_cast<int>(k) + 1, 0, -W2);
    }

    Resolver(s);
    Flechas(s, r);

    // Element end forces with the element's own load: the left end of element e gives station
    // e - 1, the right end of the last element station 100; exact at the nodes.
    auto M = Bloco(r, Bloco_Momento);
    auto V = Bloco(r, Bloco_Corte);
    for (int e = 1; e <= Elementos; ++e) {
        const auto fe = Forcas_Elemento(s, e);
        M[e - 1] = -fe[1] - q[e] * s.h[e] * s.h[e] / 12.0;
        V[e - 1] = fe[0] + q[e] * s.h[e] / 2.0;
        if (e == Elementos) {
            M[Elementos] = fe[3] - q[e] * s.h[e] * s.h[e] / 12.0;
            V[Elementos] = -fe[2] - q[e] * s.h[e] / 2.0;
        }
    }
    // The faces of the interior support: the end of span 1's last element and the start of span 2's
    // first; the support's station holds their mean.
    const auto fl = Forcas_Elemento(s, n1);
    Apoio_Interior& apoio = r.Apoio;
    apoio.Estacao = b;
    apoio.Corte[0] = -fl[2] - q1 * h1 / 2.0;
    apoio.Corte[1] = V[b];
    V[b] = (apoio.Corte[0] + apoio.Corte[1]) / 2.0;

    // Abscissae: evenly spaced within each span, the support exactly at L1.
    auto x = Bloco(r, Bloco_Abcissa);
    for (int i = 0; i < b; ++i)
        x[i] = i * h1;
    x[b] = L1;
    for (int i = b + 1; i < Elementos; ++i)
        x[i] = L1 + (i - b) * h2;
    x[Elementos] = Lt;

    std::array<double, Estacoes_Viga> comprimento;
    for (int i = 0; i < Estacoes_Viga; ++i)
        comprimento[i] = i < b ? h1 : i > b ? h2 : (h1 + h2) / 2.0;
    massa_modal = 0.981 * Vibracao(r, q1, comprimento, f);

    // Redistribution of 30 % of the support moment, spread linearly to zero at the end supports,
    // with the matching change of the end reactions.
    Copiar_Bloco(r, Bloco_Momento, Bloco_Momento_Calculo);
    Copiar_Bloco(r, Bloco_Corte, Bloco_Corte_Calculo);
    auto Md = Bloco(r, Bloco_Momento_Calculo);
    auto Vd = Bloco(r, Bloco_Corte_Calculo);
    const double xs = L1;
    const double t = 0.3 * M[b];
    for (int i = 0; i <= b; ++i)
        Md[i] = M[i] - t * x[i] / xs;
    for (int i = b + 1; i <= Elementos; ++i)
        Md[i] = M[i] - t * (Lt - x[i]) / (Lt - xs);
    for (int i = 0; i < b; ++i)
        Vd[i] = V[i] + std::abs(t) / xs;
    for (int i = b + 1; i <= Elementos; ++i)
        Vd[i] = V[i] - std::abs(t) / (Lt - xs);
    apoio.Corte_Calculo[0] = apoio.Corte[0] + std::abs(t) / xs;
    apoio.Corte_Calculo[1] = apoio.Corte[1] - std::abs(t) / (Lt - xs);
    Vd[b] = (apoio.Corte_Calculo[0] + apoio.Corte_Calculo[1]) / 2.0;

    // Shear-span zones on the design shear, walking away from each support (from each face of the
    // interior one) over the true element lengths; a later zone replaces an earlier one at the same
    // station.
    auto zona = Bloco(r, Bloco_Zona_Corte);
    auto Ls = Bloco(r, Bloco_Vao_Corte);
    const double Vl = apoio.Corte_Calculo[0], Vr = apoio.Corte_Calculo[1];
    const double A1 = Percorrer_Zona(Vd, zona, 1.0, 1, b - 1, +1, s.h);
    const double A2 = Percorrer_Zona(Vd, zona, 2.0, b - 1, 0, -1, s.h, &Vl);
    const double A3 = Percorrer_Zona(Vd, zona, 3.0, b + 1, Elementos, +1, s.h, &Vr);
    const double A4 = Percorrer_Zona(Vd, zona, 4.0, Elementos - 1, b + 1, -1, s.h);
    const double Ls1 = Quociente(A1, Vd[0]);
    const double Ls2 = Quociente(A2, Vl);
    const double Ls3 = Quociente(A3, Vr);
    const double Ls4 = Quociente(A4, Vd[Elementos]);

    // A slab continuous over the interior support takes 0.9 of the shear span on that side.
    zona[0] = 1.0;
    Ls[0] = Ls1;
    for (int i = 1; i < Elementos; ++i) {
        const double z = zona[i];
        Ls[i] = z == 1.0 ? Ls1 : z == 2.0 ? 0.9 * Ls2 : z == 3.0 ? 0.9 * Ls3 : z == 4.0 ? Ls4 : 0.0;
    }
    zona[b] = 4.0;
    Ls[b] = 0.9 * Ls3;
    zona[Elementos] = 4.0;
    Ls[Elementos] = Ls4;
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
    Um_Tramo(r, f, massa_modal, EI1, L1, L2, a1, W1, q1);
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
    Dois_Tramos(r, f, massa_modal, EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2);
    Anular_Se_Nao_Finito(r, f, massa_modal);
}

} // namespace orvalis
