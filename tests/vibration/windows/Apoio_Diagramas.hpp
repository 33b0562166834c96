#pragma once
// Helpers of the diagrams window tests: the program's settings on the data tree of the build
// (the generic catalogue and the OM-RMS90 tables), loaded slabs of one or two spans, the types of
// the generic catalogue, and the command-line program run beside the test binary.
#include "Apoio_Testes.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "core/Pastas.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "vibration/windows/UFDesenhaDiagramas.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace diagramas_testes {

// The application and the settings of the generic manufacturer, once.
inline void Preparar() {
    static orvalis_testes::Aplicacao app;
    static const bool feito = [] {
        orvalis::Definicoes_Projecto(nullptr, [](const std::string&) {});
        return true;
    }();
    (void)feito;
}

// A slab with screeds, partitions, imposed loads and a transverse wall in span 1.
inline orvalis::Registo_Laje Laje_Carregada(double l1, double l2) {
    orvalis::Registo_Laje r = orvalis_testes::Laje_De_Teste(l1, l2);
    r.Cargas_Tramo1.Pr = 1.5;
    r.Cargas_Tramo2.Pr = 1.2;
    r.Cargas_Tramo1.Pd = 1.0;
    r.Cargas_Tramo2.Pd = 0.5;
    r.Sobrecarga_Tramo1.Q = 3.0;
    r.Sobrecarga_Tramo2.Q = 2.0;
    r.Sobrecarga_Tramo1.Psi1 = 0.3;
    r.Sobrecarga_Tramo2.Psi1 = 0.3;
    r.Cargas_Tramo1.Pt = 4.0;
    r.Transversal_X1 = 1.2;
    return r;
}

// Type n (1-based) of the generic catalogue, as `orvalis vibracao --tipo n` reads it.
inline orvalis::TPavimento Tipo_Catalogo(int n) {
    static const orvalis::Catalogo_Pavimentos cat = [] {
        orvalis::Catalogo_Pavimentos c;
        const orvalis::Resultado r = orvalis::Ler_Catalogo_Projecto(
            orvalis_testes::Laje_De_Teste(), std::nullopt, c, [](const std::string&) {});
        EXPECT_TRUE(r) << r.Texto();
        return c;
    }();
    return cat.Tipos.at(static_cast<std::size_t>(n - 1));
}

// The standard output of `orvalis <argumentos>` run from the test binary's folder, as JSON.
inline nlohmann::json Orvalis_Json(const std::string& argumentos) {
    const std::string comando =
        (orvalis::Pasta_Do_Executavel() / "orvalis").string() + " " + argumentos + " 2>/dev/null";
    std::string saida;
    if (FILE* f = ::popen(comando.c_str(), "r")) {
        char b[65536];
        std::size_t n;
        while ((n = std::fread(b, 1, sizeof b, f)) > 0)
            saida.append(b, n);
        EXPECT_EQ(::pclose(f), 0) << comando;
    }
    return nlohmann::json::parse(saida, nullptr, false);
}

// The window shown (offscreen), its charts computed.
struct Janela_Mostrada {
    orvalis::TFormDesenhaDiagramas& J;
    explicit Janela_Mostrada(orvalis::TFormDesenhaDiagramas& j) : J(j) {
        J.resize(1400, 850);
        J.show();
        orvalis_testes::Esperar([&] { return J.Calculado(); });
    }
};

} // namespace diagramas_testes
