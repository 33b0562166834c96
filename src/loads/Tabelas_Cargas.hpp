#pragma once
// The fixed tables of the load windows: categories of use with their imposed loads and psi1,
// wall types with their weights, the partition-wall distribution coefficient, and the screed
// build-ups. Texts are kept in UTF-8 here and stored into records as Windows-1252.
#include <array>
#include <string>
#include <string_view>

namespace orvalis {

struct Linha_Sobrecarga {
    std::string_view Categoria; // category of use
    std::string_view Q_Texto;   // load as shown
    std::string_view Psi1_Texto;
    double Q;    // kN/m2
    double Psi1; // combination factor used by the service check
};

// Row 20 is the user's own category, filled from the window's three boxes. Row 19 shows "0.5"
// but combines with 0.6: the table is kept as published.
inline constexpr std::array<Linha_Sobrecarga, 21> Tabela_Sobrecargas = {{
    {"Coberturas    : Ordinárias", "0.3 kN", "0.2", 0.3, 0.2},
    {"Coberturas    Terraços Não Acessíveis", "1.0 kN", "0.2", 1.0, 0.2},
    {"Coberturas    Terraços Acessíveis", "2.0 kN", "0.2", 2.0, 0.2},
    {"Compartimentos  : para uso Privado", "2.0 kN", "0.3", 2.0, 0.3},
    {"Compartimentos  : Colectivo Sem concentração de Pessoas", "3.0 kN", "0.6", 3.0, 0.6},
    {"Compartimentos  : Com Média concentração de Pessoas", "4.0 kN", "0.6", 4.0, 0.6},
    {"Compartimentos  : Com Elevada concentração de Pessoas", "5.0 kN", "0.6", 5.0, 0.6},
    {"Compartimentos  : Com Muito Elevada concentração de Pessoas", "6.0 kN", "0.3", 6.0, 0.3},
    {"Equipamentos : Restaurantes, Lojas, Etc.", "4.0 kN", "0.6", 4.0, 0.6},
    {"Equipamentos : Arquivos", "5.0 kN", "0.7", 5.0, 0.7},
    {"Equipamentos : Oficinas ligeiras", "5.0 kN", "0.7", 5.0, 0.7},
    {"Garagens     :   Particulares", "4.0 kN", "0.7", 4.0, 0.7},
    {"Garagens     :   Públicas", "5.0 kN", "0.7", 5.0, 0.7},
    {"EC Coberturas    Terraços Não Acessíveis", "1.0 kN", "0.3", 1.0, 0.3},
    {"EC Coberturas    Terraços Acessíveis", "2.0 kN", "0.3", 2.0, 0.3},
    {"EC Compartimentos  : para uso Privado", "2.0 kN", "0.5", 2.0, 0.5},
    {"EC Compartimentos  : Colectivo Sem concentração de Pessoas", "3.0 kN", "0.5", 3.0, 0.5},
    {"EC Compartimentos  : Com Média concentração de Pessoas", "4.0 kN", "0.5", 4.0, 0.5},
    {"EC Compartimentos  : Com Elevada concentração de Pessoas", "5.0 kN", "0.5", 5.0, 0.5},
    {"EC Compartimentos  : Com Muito Elevada concentração de Pessoas", "6.0 kN", "0.5", 6.0, 0.6},
    {"Outro Tipo   :   Indicar Nome ", "x kN  ", "0.0", 0.0, 0.0},
}};
inline constexpr int Linha_Sobrecarga_Utilizador = 20;

// The list item of a row: category, "Q=" and load, "psi1 :" and factor, padded into columns.
std::string Item_Lista_Sobrecarga(int linha);

// An imposed load as the windows' labels show it: the table writes it "2.0 kN" and the user's row
// as typed followed by " kN "; the label has a decimal point and the unit of a distributed load
// ("2.0 kN/m2", "7.5 kN/m2").
std::string Rotulo_Sobrecarga(std::string_view q_texto);

struct Tipo_Parede {
    std::string_view Nome;
    std::string_view Peso_Texto; // proposed weight per m2 of wall, kN/m2
};

// Wall types 1..21 (index k - 1).
inline constexpr std::array<Tipo_Parede, 21> Tabela_Paredes = {{
    {"Parede Simples Tijolo 7", " 1.70 "},
    {"Parede Simples Tijolo 11", " 1.97 "},
    {"Parede Simples Tijolo 15", " 2.23 "},
    {"Parede Simples Tijolo 15 Deitado", " 2.59 "},
    {"Parede Simples Tijolo 22 Deitado", " 2.46 "},
    {"Parede Simples Tijolo 22", " 2.71 "},
    {"Parede Dupla Tijolo 11 + 11", " 2.94 "},
    {"Parede Dupla Tijolo 15 + 11", " 3.20 "},
    {"Parede Dupla Tijolo 15 + 15", " 3.46 "},
    {"Parede Dupla Tijolo 22 + 11", " 3.43 "},
    {"Bloco  500x280x200", " 2.60 "},
    {"Bloco  500x100x200", " 1.50 "},
    {"Bloco  500x150x200", " 1.90 "},
    {"Bloco  500x200x200", " 2.22 "},
    {"Blocos 500x100x200 + 500x100x200", " 2.60 "},
    {"Blocos 500x150x200 + 500x100x200", " 3.20 "},
    {"Blocos 500x150x200 + 500x150x200", " 3.50 "},
    {"Blocos 500x200x200 + 500x100x200", " 3.55 "},
    {"Blocos 500x200x200 + 500x150x200", " 3.80 "},
    {"Bloco  500x250x200", " 2.50"},
    {"Blocos 500x250x200 + 500x150x200", " 3.92"},
}};
inline constexpr int Tipos_Parede = 21;
// Types with their own small picture and wall pictures in the load windows.
inline constexpr int Ultimo_Tipo_Com_Imagem = 19;

// Partition-wall distribution coefficient Cr.
inline constexpr std::array<std::string_view, 3> Itens_Cr = {" 30%", " 35%", " 40%"};
inline constexpr std::array<double, 3> Valores_Cr = {0.30, 0.35, 0.40};

struct Linha_Betonilha {
    std::string_view Nome;
    std::string_view Peso_Texto; // kN/m2, decimal comma
};

// Screed build-ups 1..12 (index k - 1); rows 7 to 12 are the heavier build-ups of rows 1 to 6.
inline constexpr std::array<Linha_Betonilha, 12> Tabela_Betonilhas = {{
    {"7cm Betão Normal", "2,58"},
    {"7cm Betão Argila Expandida", "1,74"},
    {"10cm Betão Normal", "3,30"},
    {"10cm Betão Argila Expandida", "2,10"},
    {"15cm Betão Normal", "4,50"},
    {"15cm Betão Argila Expandida", "2,70"},
    {"7cm Betão Normal", "3,98"},
    {"7cm Betão Argila Expandida", "3,14"},
    {"10cm Betão Normal", "4,70"},
    {"10cm Betão Argila Expandida", "3,50"},
    {"15cm Betão Normal", "5,90"},
    {"15cm Betão Argila Expandida", "4,10"},
}};
inline constexpr int Tipos_Betonilha = 12;

// Picture names of the load windows (all under the loads folder).
std::string Imagem_Betonilha(int k);      // "k.KORMOP"
std::string Imagem_Parede_Grande(int k);  // "Pk_2.KORMOP"
std::string Imagem_Divisoria(int k);      // "PDk_2.KORMOP"
std::string Imagem_Transversal(int k);    // "PTk_2.KORMOP"
std::string Imagem_Parede_Pequena(int k); // "Pk.KORMOP"

} // namespace orvalis
