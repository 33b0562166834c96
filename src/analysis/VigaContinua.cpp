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

// The stiffer zone around the interior support is counted in elements from L1/dx + 0.51111.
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

// Node (1..101) nearest to the point at abscissa s (node k sits at (k - 1)*dx, a point halfway
// between two nodes goes to the even k - 1); 0 when it lies off the mesh (or s/dx is not a number).
// The interior support and the concentrated loads are placed by this rule, so a support given at
// 3.40 m with dx = 0.076 m sits at 3.42 m, within dx/2 of where the user put it.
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
    double dx = 0.0;
    int n = 0; // number of equations
    // Equation number of the deflection [0] and rotation [1] of each node; 0 when restrained.
    std::array<std::array<int, 2>, Nos + 1> eq{};
    std::array<double, Elementos + 1> ei{};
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
    const Rigidez_Elemento r(s.dx);
    const double k[4][4] = {
        {r.a, r.b, -r.a, r.b}, {r.b, r.c, -r.b, r.d}, {-r.a, -r.b, r.a, -r.b}, {r.b, r.d, -r.b, r.c}};
    for (int e = 1; e <= Elementos; ++e) {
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

// Element end forces f = k*u: the left end of element e gives station e - 1 (moment -f2, shear f1),
// the right end of the last element gives station 100 (moment f4, shear -f3).
void Forcas_Extremidade(const Sistema_Viga& s, Resultado_Viga& r) {
    auto M = Bloco(r, Bloco_Momento);
    auto V = Bloco(r, Bloco_Corte);
    const Rigidez_Elemento k(s.dx);
    for (int e = 1; e <= Elementos; ++e) {
        const double v1 = Deslocamento(s, e, 0), t1 = Deslocamento(s, e, 1);
        const double v2 = Deslocamento(s, e + 1, 0), t2 = Deslocamento(s, e + 1, 1);
        const double ei = s.ei[e];
        const double f1 = ei * (k.a * v1 + k.b * t1 - k.a * v2 + k.b * t2);
        const double f2 = ei * (k.b * v1 + k.c * t1 - k.b * v2 + k.d * t2);
        M[e - 1] = -f2;
        V[e - 1] = f1;
        if (e == Elementos) {
            const double f3 = ei * (-k.a * v1 - k.b * t1 + k.a * v2 - k.b * t2);
            const double f4 = ei * (k.b * v1 + k.d * t1 - k.b * v2 + k.c * t2);
            M[Elementos] = f4;
            V[Elementos] = -f3;
        }
    }
}

void Abcissas(Resultado_Viga& r, double dx) {
    auto x = Bloco(r, Bloco_Abcissa);
    x[0] = 0.0;
    for (int i = 0; i < Elementos; ++i)
        x[i + 1] = x[i] + dx;
}

// Rayleigh's method with the vibration load F = -q1*dx at every station. Returns the sum of the
// modal mass terms; f is 0 when there is no deflection to work with.
double Vibracao(Resultado_Viga& r, double q1, double dx, double& f) {
    const auto v = Bloco(r, Bloco_Flecha);
    auto trabalho = Bloco(r, Bloco_Trabalho_Vibracao);
    auto energia = Bloco(r, Bloco_Energia_Vibracao);
    auto modo = Bloco(r, Bloco_Modo);
    auto massa = Bloco(r, Bloco_Massa_Modal);
    const double F = -q1 * dx;
    const double F_abs = std::abs(F);
    double v_max = 0.0;
    for (double vi : v)
        v_max = std::max(v_max, std::abs(vi));
    double soma_trabalho = 0.0, soma_energia = 0.0, soma_massa = 0.0;
    for (int i = 0; i < Estacoes_Viga; ++i) {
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
// support's side joins the zone and the segment between them adds its area. Returns the area.
double Percorrer_Zona(std::span<const double, Estacoes_Viga> V, std::span<double, Estacoes_Viga> zona,
                      double numero, int inicio, int fim, int passo, double dx) {
    double area = 0.0;
    for (int i = inicio; passo > 0 ? i <= fim : i >= fim; i += passo) {
        const int vizinho = i - passo;
        if (std::abs(V[i]) < std::abs(V[vizinho])) {
            zona[i] = numero;
            area += std::abs((V[i] + V[vizinho]) / 2.0 * dx);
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

// Interior support node of two spans, 0 when the data leave it off the mesh.
int No_Apoio_Interior(double L1, double L2) {
    const double dx = (L1 + L2) / Elementos;
    return No_Da_Abcissa(L1, dx);
}

bool Dois_Tramos_Calculavel(double EI1, double EI2, double L1, double L2, double a1, double a2, double W1,
                            double W2, double q1, double q2) {
    if (!Finitos({EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2, L1 + L2, L1 + a2})) return false;
    if (!(EI1 > 0.0 && EI2 > 0.0 && L1 > 0.0 && L2 >= 0.5)) return false;
    // The interior support node must lie well inside the mesh, with a free node on each side
    // between it and the end supports.
    const int ns = No_Apoio_Interior(L1, L2);
    return ns > 2 && ns < Elementos;
}

void Anular(Resultado_Viga& r, double& f, double& massa_modal) {
    r.fill(0.0);
    f = 0.0;
    massa_modal = 0.0;
}

// A result that overflowed (an absurdly small stiffness, huge loads) is returned as all zeros
// rather than carrying infinities or NaN to the caller.
void Anular_Se_Nao_Finito(Resultado_Viga& r, double& f, double& massa_modal) {
    bool finito = std::isfinite(f) && std::isfinite(massa_modal);
    for (double v : r)
        finito = finito && std::isfinite(v);
    if (!finito) Anular(r, f, massa_modal);
}

void Um_Tramo(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double L1, double L2, double a1,
              double W1, double q1) {
    Sistema_Viga s;
    s.dx = (L1 + L2) / Elementos;
    const double dx = s.dx;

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
    if (n1 >= 2 && n1 <= Elementos) Definir_Carga(s, n1, 0, -W1);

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
    const double A1 = Percorrer_Zona(V, zona, 1.0, 1, Elementos - 1, +1, dx);
    const double A2 = Percorrer_Zona(V, zona, 2.0, Elementos - 1, 1, -1, dx);
    const double Ls1 = Quociente(A1, V[0]);
    const double Ls2 = Quociente(A2, V[Elementos]);
    zona[0] = 1.0;
    Ls[0] = Ls1;
    zona[Elementos] = 2.0;
    Ls[Elementos] = Ls2;
    for (int i = 1; i < Elementos; ++i)
        Ls[i] = zona[i] == 1.0 ? Ls1 : zona[i] == 2.0 ? Ls2 : 0.0;

    massa_modal = Vibracao(r, q1, dx, f);

    Copiar_Bloco(r, Bloco_Momento, Bloco_Momento_Calculo);
    Copiar_Bloco(r, Bloco_Corte, Bloco_Corte_Calculo);
}

void Dois_Tramos(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double EI2, double L1,
                 double L2, double a1, double a2, double W1, double W2, double q1, double q2) {
    Sistema_Viga s;
    s.dx = (L1 + L2) / Elementos;
    const double dx = s.dx;
    const int ns = No_Apoio_Interior(L1, L2); // 3..99, checked by the caller
    const int b = ns - 1;                     // station of the interior support

    if (a1 >= L1) W1 = 0.0;
    const int n1 = std::abs(W1) > 0.001 ? No_Da_Abcissa(a1, dx) : 0;
    if (a2 >= L2) W2 = 0.0;
    const int n2 = std::abs(W2) > 0.001 ? No_Da_Abcissa(L1 + a2, dx) : 0;

    // Stiffer (cracked or reinforced) zone around the interior support: 15 % of each span beyond it.
    for (int e = 1; e <= Elementos; ++e)
        s.ei[e] = EI1;
    const double nl1 = L1 / dx;
    const int lo = Inteiro_Limitado(nl1 + Desvio_Zona - 0.15 * nl1 - 1.0, 1, Elementos + 1);
    const int hi = Inteiro_Limitado(nl1 + Desvio_Zona + 0.15 * L2 / dx + 1.0, 0, Elementos);
    for (int e = lo; e <= hi; ++e)
        s.ei[e] = EI2;

    const int apoios[] = {1, ns, Nos};
    Numerar(s, apoios);
    Montar(s);

    const double m1 = q1 * dx * dx / 12.0;
    const double m2 = q2 * dx * dx / 12.0;
    for (int no = 2; no <= ns - 1; ++no)
        Definir_Carga(s, no, 0, -q1 * dx);
    for (int no = ns + 1; no <= Elementos; ++no)
        Definir_Carga(s, no, 0, -q2 * dx);
    Definir_Carga(s, 1, 1, -m1);
    Definir_Carga(s, Nos, 1, m2);
    Definir_Carga(s, ns, 1, m1 - m2);
    if (n1 >= 2) Definir_Carga(s, n1, 0, -W1);
    if (n2 >= 2) Definir_Carga(s, n2, 0, -W2);

    Resolver(s);
    Flechas(s, r);
    auto v = Bloco(r, Bloco_Flecha);
    v[0] = 0.0;
    v[b] = 0.0;
    v[Elementos] = 0.0;

    Forcas_Extremidade(s, r);
    auto M = Bloco(r, Bloco_Momento);
    auto V = Bloco(r, Bloco_Corte);
    auto x = Bloco(r, Bloco_Abcissa);
    M[0] -= m1;
    for (int i = 0; i <= ns - 2; ++i)
        V[i] += q1 * dx / 2.0;
    Abcissas(r, dx);
    for (int i = ns + 1; i < Elementos; ++i)
        V[i] += q2 * dx / 2.0;
    M[Elementos] -= m2;
    V[Elementos] -= q2 * dx / 2.0;
    V[ns] = V[b] + q2 * dx / 2.0;
    V[ns - 2] -= q2 * dx / 2.0;
    V[ns - 2] -= q1 * dx / 2.0;

    // The stations beside the interior support are drawn onto its two faces.
    x[ns - 2] = x[b] - 0.01;
    x[ns] = x[b] + 0.01;
    M[ns - 2] = M[b];
    M[ns] = M[b];
    v[ns - 2] = 0.0;
    v[ns] = 0.0;

    massa_modal = 0.981 * Vibracao(r, q1, dx, f);

    // Redistribution of 30 % of the support moment, spread linearly to zero at the end supports,
    // with the matching change of the end reactions.
    Copiar_Bloco(r, Bloco_Momento, Bloco_Momento_Calculo);
    Copiar_Bloco(r, Bloco_Corte, Bloco_Corte_Calculo);
    auto Md = Bloco(r, Bloco_Momento_Calculo);
    auto Vd = Bloco(r, Bloco_Corte_Calculo);
    const double xs = x[b];
    const double Lt = x[Elementos];
    const double t = 0.3 * M[b];
    for (int i = 0; i <= b; ++i)
        Md[i] = M[i] - t * x[i] / xs;
    for (int i = ns; i <= Elementos; ++i)
        Md[i] = M[i] - t * (Lt - x[i]) / (Lt - xs);
    for (int i = 0; i <= ns - 2; ++i)
        Vd[i] = V[i] + std::abs(t) / xs;
    for (int i = b; i <= Elementos; ++i)
        Vd[i] = V[i] - std::abs(t) / (Lt - xs);
    Vd[b] = (Vd[ns - 2] + Vd[ns]) / 2.0;

    // Shear-span zones on the design shear, walking away from each support; a later zone replaces
    // an earlier one at the same station.
    auto zona = Bloco(r, Bloco_Zona_Corte);
    auto Ls = Bloco(r, Bloco_Vao_Corte);
    const double A1 = Percorrer_Zona(Vd, zona, 1.0, 1, ns - 2, +1, dx);
    const double A2 = Percorrer_Zona(Vd, zona, 2.0, ns - 2, 0, -1, dx);
    const double A3 = Percorrer_Zona(Vd, zona, 3.0, ns, Elementos, +1, dx);
    const double A4 = Percorrer_Zona(Vd, zona, 4.0, Elementos - 1, ns, -1, dx);
    const double Ls1 = Quociente(A1, Vd[0]);
    const double Ls2 = Quociente(A2, Vd[ns - 2]);
    const double Ls3 = Quociente(A3, Vd[ns]);
    const double Ls4 = Quociente(A4, Vd[Elementos]);

    zona[0] = 1.0;
    Ls[0] = Ls1;
    zona[ns - 2] = 2.0;
    for (int i = 1; i < Elementos; ++i) {
        const double z = zona[i];
        Ls[i] = z == 1.0 ? Ls1 : z == 2.0 ? 0.9 * Ls2 : z == 3.0 ? 0.9 * Ls3 : z == 4.0 ? Ls4 : 0.0;
    }
    zona[b] = 4.0;
    Ls[b] = 0.9 * Ls3;
    Ls[ns - 2] = 0.9 * Ls2;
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
