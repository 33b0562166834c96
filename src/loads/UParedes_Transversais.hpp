#pragma once
// A wall across the span is applied as a line load Fc = P x h x sec(alfa) at a distance x from
// support A: P the weight of one square metre of wall, h its mean height, alfa the angle between
// the wall and the slab axis. The window proposes Fc; the user accepts it or types another value.
#include "core/Projecto_Record.hpp"
#include "loads/UParedes_Divisorias.hpp"

#include <optional>
#include <string>

namespace orvalis {

inline constexpr std::string_view Aviso_Angulo_Parede = " Valor deverá ser entre -60 e 60 Graus";

// An angle typed by the user: -60..60 degrees gives the new text " %6.0f"; anything else keeps the
// previous angle, written " %10.2f", with the warning.
Resultado_Altura Validar_Angulo_Parede(std::string_view novo, std::string_view anterior);
// A distance from support A: 0..L gives " %10.2f"; anything else keeps the previous one with the
// warning " Valor deverá ser entre 0.00 e <L> Metros".
Resultado_Altura Validar_Distancia_Parede(std::string_view nova, std::string_view anterior, double limite);

// The proposed line load: P x h x sec(alfa), the secant taken as 1 where cos(alfa) <= 0.0001.
double Carga_Linear_Parede(double peso, double altura, double alfa_graus);

class Modelo_Paredes_Transversais {
public:
    // The distance is bounded by the span being edited: L1 for span 1, L2 for span 2.
    Modelo_Paredes_Transversais(const Registo_Laje& laje, int tramo);

    const std::string& Altura() const { return altura_; }
    const std::string& Angulo() const { return angulo_; }
    const std::string& Distancia() const { return distancia_; }
    const std::string& Caixa_X() const { return caixa_x_; }   // "x =..."
    const std::string& Caixa_P() const { return caixa_p_; }   // "P =..."
    const std::string& Caixa_Qc() const { return caixa_qc_; } // "Qc =..."
    int Tipo() const { return tipo_; }
    double Limite_Distancia() const { return limite_; }
    const std::string& Nome() const { return nome_; }
    const std::string& Peso() const { return peso_; }
    std::string Imagem_Parede() const; // "PTk_2.KORMOP", empty for types without one

    // The proposal worked out again from the values shown, which stay as they are written: an input
    // window left without a value does this (a load the user typed gives way to the proposal).
    void Recalcular();
    std::optional<std::string> Mudar_Altura(std::string_view texto);
    std::optional<std::string> Mudar_Angulo(std::string_view texto);
    std::optional<std::string> Mudar_Distancia(std::string_view texto);
    void Receber_Tipo(const Modelo_Tipo_Parede& escolha);
    void Definir_Caixa_P(std::string texto) { caixa_p_ = std::move(texto); }

    bool Alterado() const { return alterado_; }
    // The record as edited so far (the picker opens on it).
    const Registo_Laje& Registo() const { return laje_; }
    const Registo_Laje& Aceitar();

private:
    void Actualizar_Rotulos();

    Registo_Laje laje_;
    int tramo_;
    double limite_;
    int tipo_;
    std::string altura_, angulo_, distancia_, caixa_x_, caixa_p_, caixa_qc_, nome_, peso_;
    bool alterado_ = false;
};

} // namespace orvalis
