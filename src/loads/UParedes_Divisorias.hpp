#pragma once
// Partition walls become an equivalent uniform load Q = height x P x Cr, with P the weight of one
// square metre of wall and Cr the distribution coefficient (30, 35 or 40 %). The window proposes Q
// and the user accepts it or types another value. The wall-type picker is shared with the
// transverse walls.
#include "core/Projecto_Record.hpp"

#include <optional>
#include <string>

namespace orvalis {

inline constexpr std::string_view Aviso_Altura_Parede = " Valor deverá ser entre 0 e 6 Metros";

// A wall height typed by the user: 0..6 m gives the new text " %10.2f"; anything else keeps the
// previous height (written the same way) and returns the warning (UTF-8).
struct Resultado_Altura {
    std::string Texto;
    std::optional<std::string> Aviso;
};
Resultado_Altura Validar_Altura_Parede(std::string_view nova, std::string_view anterior);

// What the windows say of a box that does not hold a number they can take. The number reader
// takes any unreadable text as 0; a window refuses it instead, so that a slip of the keyboard
// never becomes a zero. (A load typed in a box goes through Verificar_Carga_Escrita, which says
// the same naming the load.)
inline constexpr std::string_view Aviso_Numero_Invalido =
    "Valor inválido: escreva um número, por exemplo 2.45.";
// A number typed in a small input window (height, angle, distance): the warning when the text is
// not a number; its range is checked by the window's own rule.
std::optional<std::string> Validar_Numero_Escrito(std::string_view texto);

// The wall-type picker, for partition walls (mode 0) or transverse walls (mode 1).
enum class Modo_Parede { Divisoria = 0, Transversal = 1 };

class Modelo_Tipo_Parede {
public:
    Modelo_Tipo_Parede(const Registo_Laje& laje, Modo_Parede modo);

    int Tipo() const { return tipo_; }
    // Large picture of the type shown ("Pk_2.KORMOP"); the window says "Falta ficheiro das cargas!!! "
    // when the current one is missing.
    std::string Imagem_Grande() const;
    const std::string& Peso_Proposto() const { return peso_proposto_; }     // "Carga Proposta ..."
    const std::string& Peso_Considerar() const { return peso_considerar_; } // "Carga a Considerar..."
    const std::string& Nome() const { return nome_; }                       // Windows-1252

    // A thumbnail of type k (1..21) clicked; clicking the type already shown does nothing unless
    // `mesmo_tipo` asks to take its table row again (the command line choosing a type outright).
    // Returns true when the type's row was taken (the window then plays its enlargement sequence).
    bool Clicar_Tipo(int k, bool mesmo_tipo = false);
    // The user typed the weight to consider.
    void Definir_Peso_Considerar(std::string texto);

    // Leaving after a change that was not saved asks "Guardar os dados ? " first.
    bool Perguntar_Ao_Sair() const { return alterado_ && !guardado_; }

    // The save picture: the weight to consider becomes the wall's weight.
    void Guardar();

    bool Aceite() const { return guardado_; }
    const Registo_Laje& Registo() const { return laje_; }

private:
    Registo_Laje laje_;
    Modo_Parede modo_;
    int tipo_;
    std::string peso_proposto_, peso_considerar_, nome_;
    bool alterado_ = false, guardado_ = false;
};

class Modelo_Paredes_Divisorias {
public:
    Modelo_Paredes_Divisorias(const Registo_Laje& laje, int tramo);

    const std::string& Carga_Considerar() const { return carga_considerar_; } // "Carga a considerar .."
    const std::string& Carga_Proposta() const { return carga_proposta_; }
    const std::string& Altura() const { return altura_; }
    int Indice_Cr() const { return indice_cr_; }
    int Tipo() const { return tipo_; }
    // Name and weight labels (empty while the record has no table weight).
    const std::string& Nome() const { return nome_; }
    const std::string& Peso() const { return peso_; }
    // The wall picture "PDk_2.KORMOP" of the current type; empty for types without one.
    std::string Imagem_Parede() const;

    // The proposal worked out again from the values shown, which stay as they are written: an input
    // window left without a value does this (a load the user typed gives way to the proposal).
    void Recalcular();
    void Mudar_Cr(int indice);
    // Returns the warning when the height is refused.
    std::optional<std::string> Mudar_Altura(std::string_view texto);
    // The picker returned: taken into account only when it saved.
    void Receber_Tipo(const Modelo_Tipo_Parede& escolha);
    // The user typed the load to consider; a later change of height, type or Cr replaces it.
    void Definir_Carga_Considerar(std::string texto) { carga_considerar_ = std::move(texto); }

    bool Alterado() const { return alterado_; }
    // The record as edited so far: the picker opens on it, so that a second choice starts from the
    // first one.
    const Registo_Laje& Registo() const { return laje_; }
    // Closing always accepts.
    const Registo_Laje& Aceitar();

private:
    void Actualizar_Rotulos();

    Registo_Laje laje_;
    int tramo_;
    double peso_parede_, cr_;
    int tipo_, indice_cr_;
    std::string carga_considerar_, carga_proposta_, altura_, nome_, peso_;
    bool alterado_ = false;
};

} // namespace orvalis
