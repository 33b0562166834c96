// The project-file reader under arbitrary input. The input is read as a project file (through a
// real file when its size is near a record's): only exactly one record is accepted, and it must then read
// back byte for byte; anything else leaves the working record untouched. The input is also laid over a new
// record (at an offset taken from its first two bytes) and that record goes through what the program does
// with a record it has read: its spans checked, every text shown, the geometry accepted again, a clone made.
#include "core/Dados_Geometricos.hpp"
#include "core/Projecto_Record.hpp"
#include "vibration/Modelo_Grafico.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace orvalis;

namespace {

const fs::path& Pasta() {
    static const fs::path pasta = [] {
        std::string modelo = (fs::temp_directory_path() / "fuzz-ler-laje-XXXXXX").string();
        if (::mkdtemp(modelo.data()) == nullptr) std::abort();
        return fs::path(modelo);
    }();
    return pasta;
}

const Registo_Laje& Novo() {
    static const Registo_Laje r = [] {
        Parametros_Registo_Novo p;
        p.Caminho_Trabalho = "Trabalho/";
        p.Fabricante_Numero = "1";
        p.Fabricante_Nome = "GENERICO";
        p.Data = std::chrono::year{2025} / 6 / 1;
        return Registo_Laje_Novo(p);
    }();
    return r;
}

template <std::size_t N> void Mostrar(const Texto_Fixo<N>& t) {
    if (t.Ver().size() > N) std::abort();
    (void)t.Utf8();
}

void Usar(Registo_Laje& r) {
    Mostrar(r.Ficheiro_Visivel);
    Mostrar(r.Identificacao);
    Mostrar(r.Solucao_Nome);
    Mostrar(r.Solucao_Textos.NOME);
    Mostrar(r.Sobrecarga_Tramo2.Categoria);
    for (const auto& m : r.Medidas)
        Mostrar(m.Texto);
    (void)Rotulo_Caminho(r);
    // What the analysis takes is checked first: accepted spans are finite and in range, and the
    // chart of the beam's length has few marks whatever the spans hold.
    if (Verificar_Vaos_Projecto(r)) {
        if (!Vao_Valido(r.Medidas[Medida_L1].Valor)) std::abort();
        if (Tramos_Da_Laje(r) == 2 && !Vao_Valido(r.Medidas[Medida_L2].Valor)) std::abort();
    }
    const double comprimento = r.Medidas[Medida_L1].Valor + std::max(0.0, r.Medidas[Medida_L2].Valor);
    if (Marcas_Lineares(0, comprimento, 0.5).Valores.size() > Maximo_Marcas_Eixo) std::abort();
    const int tramos = Tramos_Da_Laje(r);
    const std::string l1 = r.Medidas[Medida_L1].Texto.Utf8(), l2 = r.Medidas[Medida_L2].Texto.Utf8();
    const auto g = Aceitar_Geometria(r, tramos, l1, l2);
    if (g.Aceite != g.Aviso.empty()) std::abort();
    if (g.Aceite && !std::isfinite(r.Medidas[Medida_Comprimento_Total].Valor)) std::abort();
    const auto clone = std::make_unique<Registo_Laje>(Registo_Clone(r, 1));
    if (clone->Fabricante_Numero != 1) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // Through a file for the sizes around a record's (and a few tiny ones); from memory always.
    auto laje = std::make_unique<Registo_Laje>(Novo());
    Resultado lido;
    const std::size_t distancia =
        tamanho > Tamanho_Registo_Laje ? tamanho - Tamanho_Registo_Laje : Tamanho_Registo_Laje - tamanho;
    if (distancia <= 2 || tamanho < 8) {
        const fs::path ficheiro = Pasta() / "entrada.Orvalis";
        {
            std::ofstream f(ficheiro, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(dados), static_cast<std::streamsize>(tamanho));
        }
        lido = Ler_Laje(ficheiro, *laje);
    } else {
        lido = Ler_Laje_Memoria(dados, tamanho, *laje);
    }
    if (lido.Ok != (tamanho == Tamanho_Registo_Laje)) std::abort();
    if (lido.Ok) {
        if (std::memcmp(laje.get(), dados, tamanho) != 0) std::abort();
        Usar(*laje);
    } else {
        if (lido.Mensagem.empty() || std::memcmp(laje.get(), &Novo(), sizeof *laje) != 0) std::abort();
    }

    if (tamanho >= 2) {
        auto r = std::make_unique<Registo_Laje>(Novo());
        auto* bytes = reinterpret_cast<unsigned char*>(r.get());
        std::size_t o = (dados[0] | std::size_t{dados[1]} << 8) % Tamanho_Registo_Laje;
        for (std::size_t i = 2; i < tamanho; ++i, o = (o + 1) % Tamanho_Registo_Laje)
            bytes[o] = dados[i];
        Usar(*r);
    }
    return 0;
}
