#pragma once
// Reading the recorded commands of a report page in the document tests: the texts with their
// positions and drawing state, found by their (UTF-8) content.
#include "catalogue/TPavimento.hpp"
#include "core/Codificacao.hpp"
#include "report/UComandos.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis_testes {

// The text commands whose text is exactly `utf8`.
inline std::vector<const orvalis::TComandos*> Textos(const std::vector<orvalis::TComandos>& v,
                                                     std::string_view utf8) {
    const std::string alvo = orvalis::Utf8_Para_Win1252(utf8);
    std::vector<const orvalis::TComandos*> r;
    for (const auto& c : v)
        if (c.Tipo == orvalis::T_Tipo_Comando::Texto && c.Settings.Texto.Ver() == alvo) r.push_back(&c);
    return r;
}

// The one text command whose text begins with `inicio` (UTF-8); nullptr when none.
inline const orvalis::TComandos* Texto_Comecado(const std::vector<orvalis::TComandos>& v,
                                                std::string_view inicio) {
    const std::string alvo = orvalis::Utf8_Para_Win1252(inicio);
    for (const auto& c : v)
        if (c.Tipo == orvalis::T_Tipo_Comando::Texto && c.Settings.Texto.Ver().starts_with(alvo)) return &c;
    return nullptr;
}

// The UTF-8 text of the text command written at (x, y); "" when none (the last one wins).
inline std::string Texto_Em(const std::vector<orvalis::TComandos>& v, int x, int y) {
    std::string r;
    for (const auto& c : v)
        if (c.Tipo == orvalis::T_Tipo_Comando::Texto && c.Settings.X1 == x && c.Settings.Y1 == y)
            r = c.Settings.Texto.Utf8();
    return r;
}

// Every text of the page joined by new lines (UTF-8), for "contains" checks.
inline std::string Todos_Textos(const std::vector<orvalis::TComandos>& v) {
    std::string r;
    for (const auto& c : v)
        if (c.Tipo == orvalis::T_Tipo_Comando::Texto) r += c.Settings.Texto.Utf8() + "\n";
    return r;
}

// The picture commands, in order.
inline std::vector<const orvalis::TComandos*> Imagens(const std::vector<orvalis::TComandos>& v) {
    std::vector<const orvalis::TComandos*> r;
    for (const auto& c : v)
        if (c.Tipo == orvalis::T_Tipo_Comando::Imagem) r.push_back(&c);
    return r;
}

// A type of the generic Tarsa catalogue (100 mm slab, 0.7 mm sheet).
inline orvalis::TPavimento Tipo_De_Teste() {
    using orvalis::Campo_Pavimento;
    orvalis::TPavimento t;
    const std::pair<Campo_Pavimento, const char*> campos[] = {
        {Campo_Pavimento::ESPCHAPA, "0.7"},    {Campo_Pavimento::MRDN, "9.20"},
        {Campo_Pavimento::VL1RD, "9.31"},      {Campo_Pavimento::VL2RD, "2.68"},
        {Campo_Pavimento::Rigidez_77, "795"},  {Campo_Pavimento::ACO, "A400"},
        {Campo_Pavimento::BETAOT, "C20/25"},   {Campo_Pavimento::NOME, "Tarsa 100/0.7 C20 A4"},
        {Campo_Pavimento::ALTURA, "100"},      {Campo_Pavimento::ALTURAAB, "40"},
        {Campo_Pavimento::VIGOTAN, "P2"},      {Campo_Pavimento::PESOM2, "1.80"},
        {Campo_Pavimento::MRD, "12.51"},       {Campo_Pavimento::VRD, "26.11"},
        {Campo_Pavimento::MFCTK, "1.58"},      {Campo_Pavimento::EI, "795"},
        {Campo_Pavimento::QBETAO, "171.3"},    {Campo_Pavimento::DEVIGOTAS, "205"},
        {Campo_Pavimento::BMP, "S100.KORMOP"}, {Campo_Pavimento::NUMEROV, "1..1"},
    };
    for (const auto& [campo, texto] : campos)
        t.Escrever(campo, texto);
    return t;
}

} // namespace orvalis_testes
