// orvalis mostrar: prints every named field of a slab project file, as JSON (--json) or as a
// readable list of "field = value" lines. Texts are shown in UTF-8.
#include "Comandos.hpp"
#include "core/Projecto_Record.hpp"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace orvalis::cli {
namespace {

using Json = nlohmann::ordered_json;

template <std::size_t N> Json Texto(const Texto_Fixo<N>& t) {
    return t.Utf8();
}

template <class T> struct E_Texto : std::false_type {};
template <std::size_t N> struct E_Texto<Texto_Fixo<N>> : std::true_type {};

template <class T, std::size_t N> Json Lista(const T (&valores)[N]) {
    Json a = Json::array();
    for (const auto& v : valores) {
        if constexpr (E_Texto<T>::value)
            a.push_back(Texto(v));
        else
            a.push_back(v);
    }
    return a;
}

// The floor type block, keyed as in the catalogue files (the three stiffness slots by position).
Json Bloco_Json(const Bloco_Pavimento& b) {
    Json j = Json::object();
    j["ESPCHAPA"] = Texto(b.ESPCHAPA);
    j["PESOCHAPAM2"] = Texto(b.PESOCHAPAM2);
    j["MRDN"] = Texto(b.MRDN);
    j["VL1RD"] = Texto(b.VL1RD);
    j["VL2RD"] = Texto(b.VL2RD);
    j["rigidez55"] = Texto(b.Rigidez_55);
    j["rigidez66"] = Texto(b.Rigidez_66);
    j["rigidez77"] = Texto(b.Rigidez_77);
    j["ACO"] = Texto(b.ACO);
    j["BETAOT"] = Texto(b.BETAOT);
    j["NOME"] = Texto(b.NOME);
    j["ALTURA"] = Texto(b.ALTURA);
    j["ALTURAAB"] = Texto(b.ALTURAAB);
    j["VIGOTAT"] = Texto(b.VIGOTAT);
    j["VIGOTAN"] = Texto(b.VIGOTAN);
    j["PESOM2"] = Texto(b.PESOM2);
    j["MRD"] = Texto(b.MRD);
    j["VRD"] = Texto(b.VRD);
    j["MFCTK"] = Texto(b.MFCTK);
    j["EI"] = Texto(b.EI);
    j["QVIGOTAS"] = Texto(b.QVIGOTAS);
    j["QBLOCOS"] = Texto(b.QBLOCOS);
    j["QBETAO"] = Texto(b.QBETAO);
    j["DEVIGOTAS"] = Texto(b.DEVIGOTAS);
    j["DLVIGOTAS"] = Texto(b.DLVIGOTAS);
    j["TIJOLEIRAT"] = Texto(b.TIJOLEIRAT);
    j["MTIJOLEIRAT"] = Texto(b.MTIJOLEIRAT);
    j["MTIJOLEIRAN"] = Texto(b.MTIJOLEIRAN);
    j["TIJOLEIRAN"] = Texto(b.TIJOLEIRAN);
    j["BMP"] = Texto(b.BMP);
    j["BMPF"] = Texto(b.BMPF);
    j["BMPV"] = Texto(b.BMPV);
    j["BMPT"] = Texto(b.BMPT);
    j["NUMEROV"] = Texto(b.NUMEROV);
    return j;
}

template <class G> Json Cargas_Json(const G& g) {
    Json j = Json::object();
    j["PP_Texto"] = Texto(g.PP_Texto);
    j["Pr_Texto"] = Texto(g.Pr_Texto);
    j["Pd_Texto"] = Texto(g.Pd_Texto);
    j["Pt_Texto"] = Texto(g.Pt_Texto);
    j["Pr"] = static_cast<double>(g.Pr);
    j["Pd"] = static_cast<double>(g.Pd);
    j["Pt"] = static_cast<double>(g.Pt);
    return j;
}

template <class G> Json Sobrecarga_Json(const G& g) {
    Json j = Json::object();
    j["Categoria"] = Texto(g.Categoria);
    j["Q_Texto"] = Texto(g.Q_Texto);
    j["Q"] = static_cast<double>(g.Q);
    j["Psi1_Texto"] = Texto(g.Psi1_Texto);
    j["Psi1"] = static_cast<double>(g.Psi1);
    j["Categoria_Indice"] = static_cast<std::int32_t>(g.Categoria_Indice);
    return j;
}

Json Matriz_Json(const double (&m)[4][4]) {
    Json a = Json::array();
    for (int i = 0; i < 4; ++i) {
        Json linha = Json::array();
        for (int k = 0; k < 4; ++k)
            linha.push_back(static_cast<double>(m[i][k]));
        a.push_back(linha);
    }
    return a;
}

Json Bloco_Forma_Json(const Bloco_Forma_Laje& b) {
    Json j = Json::object();
    j["Marcas"] = Lista(b.Marcas);
    j["Coeficientes_A"] = Matriz_Json(b.Coeficientes_A);
    j["Coeficientes_B"] = Matriz_Json(b.Coeficientes_B);
    j["Coeficientes_C"] = Matriz_Json(b.Coeficientes_C);
    j["Formulas"] = Json::array();
    for (const auto& f : b.Formulas)
        j["Formulas"].push_back(Texto(f));
    return j;
}

Json Registo_Json(const Registo_Laje& r) {
    Json j = Json::object();
    j["Marca_Registo"] = r.Marca_Registo;
    j["Codigo_Configuracao"] = r.Codigo_Configuracao;
    j["Configuracao_Nome"] = Texto(r.Configuracao_Nome);
    j["Ficheiro"] = Texto(r.Ficheiro);
    j["Ficheiro_Visivel"] = Texto(r.Ficheiro_Visivel);
    j["Data_Criacao"] = Texto(r.Data_Criacao);
    j["Data_Alteracao"] = Texto(r.Data_Alteracao);
    j["Aceite"] = r.Aceite;
    j["Fabricante_Nome"] = Texto(r.Fabricante_Nome);
    j["Estado_Texto"] = Texto(r.Estado_Texto);
    j["Fabricante_Numero"] = r.Fabricante_Numero;
    j["Identificacao"] = Texto(r.Identificacao);
    j["Localizacao"] = Texto(r.Localizacao);
    j["Designacao"] = Texto(r.Designacao);
    j["Observacao1"] = Texto(r.Observacao1);
    j["Observacao2"] = Texto(r.Observacao2);
    j["Observacao3"] = Texto(r.Observacao3);
    j["Classe_Betao"] = r.Classe_Betao;
    j["Classe_Aco"] = r.Classe_Aco;
    j["Classe_Malha"] = r.Classe_Malha;
    j["Betao_Texto"] = Texto(r.Betao_Texto);
    j["Aco_Texto"] = Texto(r.Aco_Texto);
    j["Malha_Texto"] = Texto(r.Malha_Texto);
    j["Parametros_Texto"] = Lista(r.Parametros_Texto);
    j["Parametros"] = Lista(r.Parametros);
    j["Medidas"] = Json::array();
    for (const auto& m : r.Medidas)
        j["Medidas"].push_back(Json{{"Texto", Texto(m.Texto)}, {"Valor", m.Valor}});
    j["Apoio_A_Texto"] = Texto(r.Apoio_A_Texto);
    j["Apoio_B_Texto"] = Texto(r.Apoio_B_Texto);
    j["Apoio_A"] = r.Apoio_A;
    j["Apoio_B"] = r.Apoio_B;
    j["Entrega_B_Texto"] = Texto(r.Entrega_B_Texto);
    j["Entrega_A_Texto"] = Texto(r.Entrega_A_Texto);
    j["Entrega_1"] = r.Entrega_1;
    j["Entrega_2"] = r.Entrega_2;
    j["Alfa_Texto"] = Texto(r.Alfa_Texto);
    j["Beta_Texto"] = Texto(r.Beta_Texto);
    j["Alfa"] = r.Alfa;
    j["Beta"] = r.Beta;
    j["Apoio_Nome"] = Lista(r.Apoio_Nome);
    j["Cargas_Tramo1"] = Cargas_Json(r.Cargas_Tramo1);
    j["Cargas_Tramo2"] = Cargas_Json(r.Cargas_Tramo2);
    j["Betonilha_Peso_Texto"] = Texto(r.Betonilha_Peso_Texto);
    j["Betonilha_Peso"] = r.Betonilha_Peso;
    j["Betonilha_Imagem"] = Texto(r.Betonilha_Imagem);
    j["Betonilha_Tipo"] = r.Betonilha_Tipo;
    j["Divisoria_Q_Texto"] = Texto(r.Divisoria_Q_Texto);
    j["Divisoria_Imagem_Grande"] = Texto(r.Divisoria_Imagem_Grande);
    j["Divisoria_Imagem"] = Texto(r.Divisoria_Imagem);
    j["Divisoria_Nome"] = Texto(r.Divisoria_Nome);
    j["Divisoria_Peso_Tabela"] = r.Divisoria_Peso_Tabela;
    j["Divisoria_Q"] = r.Divisoria_Q;
    j["Divisoria_Tipo"] = r.Divisoria_Tipo;
    j["Divisoria_Altura_Texto"] = Texto(r.Divisoria_Altura_Texto);
    j["Divisoria_Altura"] = r.Divisoria_Altura;
    j["Divisoria_Peso_Texto"] = Texto(r.Divisoria_Peso_Texto);
    j["Divisoria_Peso"] = r.Divisoria_Peso;
    j["Divisoria_Cr"] = r.Divisoria_Cr;
    j["Divisoria_Cr_Indice"] = r.Divisoria_Cr_Indice;
    j["Transversal_Fc_Texto"] = Texto(r.Transversal_Fc_Texto);
    j["Transversal_Fc"] = r.Transversal_Fc;
    j["Transversal_Imagem_Grande"] = Texto(r.Transversal_Imagem_Grande);
    j["Transversal_Imagem"] = Texto(r.Transversal_Imagem);
    j["Transversal_Nome"] = Texto(r.Transversal_Nome);
    j["Transversal_Peso_Tabela"] = r.Transversal_Peso_Tabela;
    j["Transversal_Tipo"] = r.Transversal_Tipo;
    j["Transversal_Alfa_Texto"] = Texto(r.Transversal_Alfa_Texto);
    j["Transversal_X1_Texto"] = Texto(r.Transversal_X1_Texto);
    j["Transversal_X1"] = r.Transversal_X1;
    j["Transversal_X2_Texto"] = Texto(r.Transversal_X2_Texto);
    j["Transversal_X2"] = r.Transversal_X2;
    j["Transversal_Altura_Texto"] = Texto(r.Transversal_Altura_Texto);
    j["Transversal_Altura"] = r.Transversal_Altura;
    j["Transversal_Peso_Texto"] = Texto(r.Transversal_Peso_Texto);
    j["Transversal_Peso"] = r.Transversal_Peso;
    j["Sobrecarga_Tramo1"] = Sobrecarga_Json(r.Sobrecarga_Tramo1);
    j["Sobrecarga_Tramo2"] = Sobrecarga_Json(r.Sobrecarga_Tramo2);
    j["Reserva_Dim1"] = r.Reserva_Dim1;
    j["Reserva_Dim2"] = r.Reserva_Dim2;
    j["Espessura_Max"] = r.Espessura_Max;
    j["Espessura_Min"] = r.Espessura_Min;
    j["Espessura_Max_Texto"] = Texto(r.Espessura_Max_Texto);
    j["Espessura_Min_Texto"] = Texto(r.Espessura_Min_Texto);
    j["Solucao_VIGOTAN"] = Texto(r.Solucao_VIGOTAN);
    j["Solucao_NUMEROV"] = Texto(r.Solucao_NUMEROV);
    j["Solucao_Imagem"] = Texto(r.Solucao_Imagem);
    j["Solucao_Indice"] = r.Solucao_Indice;
    j["Solucao_Nome"] = Texto(r.Solucao_Nome);
    j["Codigo_Configuracao_Texto"] = Texto(r.Codigo_Configuracao_Texto);
    j["Codigo_Configuracao_Copia"] = r.Codigo_Configuracao_Copia;
    j["Bloco_Forma"] = Bloco_Forma_Json(r.Bloco_Forma);
    j["Seleccoes_Gestor"] = Lista(r.Seleccoes_Gestor);
    j["Solucao_Textos"] = Bloco_Json(r.Solucao_Textos);
    return j;
}

// "field = value" lines; arrays by index, objects by dotted names.
void Listar(const Json& j, const std::string& nome) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            Listar(it.value(), nome.empty() ? it.key() : nome + "." + it.key());
    } else if (j.is_array()) {
        for (std::size_t k = 0; k < j.size(); ++k)
            Listar(j[k], nome + "[" + std::to_string(k) + "]");
    } else {
        std::cout << nome << " = " << (j.is_string() ? "\"" + j.get<std::string>() + "\"" : j.dump()) << "\n";
    }
}

const bool registado = Registar_Comando(
    "mostrar", "Mostra todos os campos de um ficheiro de projecto de laje",
    [](CLI::App& app) -> std::function<int()> {
        struct Opcoes {
            std::string ficheiro;
            bool json = false;
        };
        auto o = std::make_shared<Opcoes>();
        app.add_option("FICHEIRO", o->ficheiro, "Ficheiro de projecto (.Orvalis)")->required();
        app.add_flag("--json", o->json, "Escreve um documento JSON");
        return [o]() {
            auto r = std::make_unique<Registo_Laje>();
            Exigir(Ler_Laje(o->ficheiro, *r));
            const Json j = Registo_Json(*r);
            if (o->json)
                std::cout << j.dump(2) << "\n";
            else
                Listar(j, "");
            return 0;
        };
    });

} // namespace
} // namespace orvalis::cli
