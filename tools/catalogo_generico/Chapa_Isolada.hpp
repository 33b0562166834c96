#pragma once
// The Tarsa 60 sheet acting alone, as formwork before the concrete hardens: the effective section
// of the cold-formed sheet in sagging (crest in compression) and in hogging (trough in
// compression), its bending resistance and the resistance of its webs at the supports, per metre
// of slab width. The construction stage of the program reads these values from Genericos/Chapas.txt.
//
// Rules (EN 1993-1-3 and EN 1993-1-5 4.4):
//  - design thickness t = nominal - 0.04 mm of zinc; fy = 320 MPa (S320GD+Z), E = 210 GPa,
//    gamma_M0 = gamma_M1 = 1.0;
//  - the compressed flange is an internal plate of its flat width (crest 85 mm, trough 75 mm) under
//    uniform compression at fy: k_sigma = 4, rho = (lambda_p - 0.22) / lambda_p^2; the crest's
//    12 mm stiffener is counted only while the crest is fully effective;
//  - the webs are internal plates under the stress gradient psi of the current neutral axis
//    (EN 1993-1-5 Table 4.1); the compressed part keeps 0.4 b_eff at the flange and 0.6 b_eff at the
//    neutral axis; the neutral axis and psi are iterated to a fixed point;
//  - M_c,Rd = W_eff,min fy / gamma_M0 with the smaller elastic modulus of the effective section;
//  - web crippling of sheeting (EN 1993-1-3 6.1.7.3): inner bend radius 3 mm, web angle
//    atan(60 / 22.5); end support: alpha = 0.075, l_a = 10 mm; interior support: alpha = 0.15,
//    l_a = 75 mm (the bearing length of a continuous sheet, EN 1994-1-1 9.2.3(2)).
#include <string>

namespace orvalis::catalogo_generico {

inline constexpr double Raio_Dobra = 3.0;         // inner bend radius, mm
inline constexpr double Apoio_Extremo_La = 10.0;  // effective bearing length at an end support, mm
inline constexpr double Apoio_Interior_Ss = 75.0; // bearing length at an interior support, mm

// Effective section of the sheet with one flange in compression at fy, per metre of width.
struct Seccao_Efectiva {
    double Rho_Banzo = 1; // reduction of the compressed flange
    double Rho_Alma = 1;  // reduction of the compressed part of each web
    double Psi_Alma = -1; // stress ratio of the web (tension end over compressed end)
    double z = 0;         // neutral axis height above the tension flange, mm
    double I = 0;         // mm4/m
    double W = 0;         // smaller elastic modulus, mm3/m
    double M_Rd = 0;      // kN.m/m
};

struct Chapa_Isolada {
    double t_nominal = 0, t_calculo = 0; // mm
    double Peso = 0;                     // kN/m2
    double I_Bruto = 0;                  // gross second moment, mm4/m
    Seccao_Efectiva Positivo;            // sagging: crest in compression
    Seccao_Efectiva Negativo;            // hogging: trough in compression
    double Rw_Extremo = 0;               // web crippling at an end support, kN/m
    double Rw_Interior = 0;              // web crippling at an interior support, kN/m
};

// rho of an internal plate (EN 1993-1-5 4.4(2)) of flat width b and thickness t under the stress
// ratio psi, and the buckling factor k_sigma of Table 4.1.
double K_Sigma_Interno(double psi);
double Rho_Interno(double b, double t, double psi, double fy);

// Web crippling resistance of one web (N), EN 1993-1-3 (6.18).
double Rw_Alma(double t, double alfa, double la);

Chapa_Isolada Calcular_Chapa_Isolada(double t_nominal);

// The data file Genericos/Chapas.txt: a commented table, one line per catalogue thickness.
std::string Texto_Chapas();

} // namespace orvalis::catalogo_generico
