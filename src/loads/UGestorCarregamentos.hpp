#pragma once
// The loads manager of one span: shows every load of the span, takes the imposed-load category
// from the fixed table (or the user's own row), receives the records of the three load
// calculators, and on accepting stores the category texts into the span's imposed group.
#include "core/Projecto_Record.hpp"

#include <string>
#include <vector>

namespace orvalis {

class Modelo_Pesos_Sobrecargas {
public:
    // tramo 1 or 2: which span's fields the window reads and writes.
    Modelo_Pesos_Sobrecargas(const Registo_Laje& laje, int tramo);

    int Tramo() const { return tramo_; }
    const Registo_Laje& Registo() const { return laje_; }

    // Value labels: the text without blanks, with a decimal point, and its unit.
    std::string Rotulo_Pr() const;
    std::string Rotulo_Pd() const;
    std::string Rotulo_Pt() const;
    std::string Rotulo_X() const;
    // The imposed load and its factor as the labels show them ("2.0 kN/m2", "0.45").
    std::string Rotulo_Q() const;
    std::string Rotulo_Psi1() const;

    // Imposed-load labels and list (Windows-1252 texts, as the record holds them).
    const std::string& Texto_Categoria() const { return categoria_; }
    const std::string& Texto_Q() const { return q_texto_; }
    const std::string& Texto_Psi1() const { return psi1_texto_; }
    int Linha() const { return linha_; }
    // The 21 list items (UTF-8); item 20 shows the user's own category once it was entered.
    std::vector<std::string> Itens_Lista() const;

    // A row of the table (0..19). Row 20 goes through Seleccionar_Utilizador.
    void Seleccionar_Linha(int linha);
    // The user's own category from the three boxes (UTF-8); numbers read the program's way.
    void Seleccionar_Utilizador(const std::string& nome, const std::string& carga, const std::string& factor);

    // The span-2 button is offered from the span-1 window of a two-span slab only.
    bool Mostrar_Tramo2() const;

    // A calculator or the span-2 window returned: its record is taken back when it accepted.
    void Receber(const Registo_Laje& copia);

    bool Alterado() const { return alterado_; }

    // Closing always accepts.
    const Registo_Laje& Aceitar();

private:
    Registo_Laje laje_;
    int tramo_;
    int linha_;
    std::string categoria_, q_texto_, psi1_texto_;
    std::string item_utilizador_; // UTF-8, empty until the user's own row was entered
    bool alterado_ = false;
};

} // namespace orvalis
