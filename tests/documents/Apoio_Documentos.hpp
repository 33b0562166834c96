#pragma once
// What the tests of the report writers share: a presentation that counts its calls and keeps a
// copy of the report it was asked to show, and searches over the recorded commands of a page.
#include "documents/Apresentacao_Reporte.hpp"
#include "report/UReporte.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvalis_testes {

class Apresentacao_Teste : public orvalis::Apresentacao_Reporte {
public:
    int Esperas = 0, Fechos = 0, Mostras = 0;
    std::vector<orvalis::TPagina> Paginas; // the report as it was when shown

    void Mostrar_Espera() override { ++Esperas; }
    void Fechar_Espera() override { ++Fechos; }
    void Mostrar_Reporte(orvalis::TReporte& reporte) override {
        ++Mostras;
        Paginas = reporte.Paginas();
    }
};

// Every command of a page, in drawing order (areas first, then the page's own blocks).
inline std::vector<orvalis::TComandos> Comandos_Pagina(const orvalis::TPagina& p) {
    std::vector<orvalis::TComandos> v;
    for (const orvalis::TComandos* c : orvalis::Comandos_Em_Ordem(p))
        v.push_back(*c);
    return v;
}

// The text commands of a page whose text equals (Windows-1252) `texto`.
inline std::vector<orvalis::TSettings> Textos(const orvalis::TPagina& p, std::string_view texto) {
    std::vector<orvalis::TSettings> r;
    for (const auto& c : Comandos_Pagina(p))
        if (c.Tipo == orvalis::T_Tipo_Comando::Texto && c.Settings.Texto.Ver() == texto)
            r.push_back(c.Settings);
    return r;
}

// The text commands of a page that contain `parte`.
inline std::vector<orvalis::TSettings> Textos_Com(const orvalis::TPagina& p, std::string_view parte) {
    std::vector<orvalis::TSettings> r;
    for (const auto& c : Comandos_Pagina(p))
        if (c.Tipo == orvalis::T_Tipo_Comando::Texto &&
            c.Settings.Texto.Ver().find(parte) != std::string_view::npos)
            r.push_back(c.Settings);
    return r;
}

} // namespace orvalis_testes
