// orvalis nova: writes a new slab project file. The record starts from the defaults of a new slab
// and each group of options is applied through the same rules as the window that edits those
// fields, so a file made here is one the program could have made itself.
#include "Comandos.hpp"
#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Pastas.hpp"
#include "core/Projecto_Record.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "loads/Tabelas_Cargas.hpp"
#include "loads/UBetonilhas_RTP.hpp"
#include "loads/UGestorCarregamentos.hpp"
#include "loads/UParedes_Divisorias.hpp"
#include "loads/UParedes_Transversais.hpp"
#include "loads/Validar_Cargas.hpp"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvalis::cli {
namespace {

// The working folder, the manufacturer (N_Fabricante: number; display name) and today's date come
// from the program's settings, as for a new slab window.
Parametros_Registo_Novo Parametros_Do_Programa() {
    Configuracao_Global& cfg = Var_Global();
    Avisar(Inicializacao_Arranque(cfg, Pastas_Do_Processo()));
    Parametros_Registo_Novo p;
    p.Caminho_Trabalho = cfg.Caminho_Trabalho;
    p.Fabricante_Numero = cfg.N_Fabricante_Numero;
    p.Fabricante_Nome = cfg.N_Fabricante_Nome;
    p.Data = Data_De_Hoje();
    return p;
}

struct Opcoes_Nova {
    std::string saida;
    std::optional<std::string> partir_de; // a project whose record the new one starts from
    // Identification (project information window); UTF-8 on the command line.
    std::optional<std::string> identificacao, localizacao, designacao, observacao1, observacao2, observacao3;
    // Geometry (geometry window) and support restraints.
    std::optional<std::string> l1, l2;
    std::optional<int> apoio_a, apoio_b;
    std::optional<std::string> entrega_a, entrega_b;
    // Loads of the span chosen with --tramo, through the load windows' rules.
    int tramo = 1;
    std::optional<int> categoria;
    std::optional<std::string> categoria_nome, q, psi1;
    std::optional<int> betonilha;
    std::optional<std::string> pr;
    std::vector<std::string> divisoria; // TYPE,HEIGHT,CR_INDEX
    std::optional<std::string> pd;
    std::vector<std::string> transversal; // TYPE,HEIGHT,ALFA,X
    std::optional<std::string> pt;
    bool forcar = false; // loads above their plausible bounds are taken as given
};

// A group of options: how it is declared and how it changes the record. Applying throws
// Erro_Utilizador with the window's own warning when the values are refused.
struct Grupo_Opcoes {
    void (*declarar)(CLI::App&, Opcoes_Nova&);
    void (*aplicar)(const Opcoes_Nova&, Registo_Laje&);
};

void Declarar_Identificacao(CLI::App& app, Opcoes_Nova& o) {
    app.add_option("--identificacao", o.identificacao, "Identificação do projecto (50 caracteres)");
    app.add_option("--localizacao", o.localizacao, "Localização do painel de laje (50 caracteres)");
    app.add_option("--designacao", o.designacao, "Designação (50 caracteres)");
    app.add_option("--observacao1", o.observacao1, "Observação 1 (50 caracteres)");
    app.add_option("--observacao2", o.observacao2, "Observação 2 (50 caracteres)");
    app.add_option("--observacao3", o.observacao3, "Observação 3 (50 caracteres)");
}

void Aplicar_Identificacao(const Opcoes_Nova& o, Registo_Laje& r) {
    const auto escrever = [](auto& campo, const std::optional<std::string>& valor) {
        if (valor) campo.Escrever_Utf8(*valor);
    };
    escrever(r.Identificacao, o.identificacao);
    escrever(r.Localizacao, o.localizacao);
    escrever(r.Designacao, o.designacao);
    escrever(r.Observacao1, o.observacao1);
    escrever(r.Observacao2, o.observacao2);
    escrever(r.Observacao3, o.observacao3);
}

void Declarar_Geometria(CLI::App& app, Opcoes_Nova& o) {
    app.add_option("--l1", o.l1, "Vão L1 (m)");
    app.add_option("--l2", o.l2, "Vão L2 (m); sem ele, ou com 0, a laje tem um só tramo");
    app.add_option("--apoio-a", o.apoio_a, "Encastramento no apoio A (%)");
    app.add_option("--apoio-b", o.apoio_b, "Encastramento no apoio B (%)");
    app.add_option("--entrega-a", o.entrega_a, "Entrega no apoio A (m)");
    app.add_option("--entrega-b", o.entrega_b, "Entrega no apoio B (m)");
}

void Aplicar_Geometria(const Opcoes_Nova& o, Registo_Laje& r) {
    if (o.l1 || o.l2) {
        const std::string l1 = o.l1 ? *o.l1 : r.Medidas[Medida_L1].Texto.Utf8();
        const int tramos = o.l2 && Ler_Numero(*o.l2) != 0 ? 2 : 1;
        const auto g = Aceitar_Geometria(r, tramos, l1, o.l2.value_or(""));
        if (!g.Aceite) throw Erro_Utilizador(g.Aviso);
    }
    if (o.apoio_a) {
        const auto g = Definir_Encastramento(r, 'A', *o.apoio_a);
        if (!g.Aceite) throw Erro_Utilizador(g.Aviso);
    }
    if (o.apoio_b) {
        const auto g = Definir_Encastramento(r, 'B', *o.apoio_b);
        if (!g.Aceite) throw Erro_Utilizador(g.Aviso);
    }
    for (const auto& [apoio, entrega] : {std::pair{'A', &o.entrega_a}, std::pair{'B', &o.entrega_b}})
        if (*entrega) {
            const auto g = Definir_Entrega(r, apoio, **entrega);
            if (!g.Aceite) throw Erro_Utilizador(g.Aviso);
        }
}

void Declarar_Cargas(CLI::App& app, Opcoes_Nova& o) {
    app.add_option("--tramo", o.tramo, "Tramo a que se aplicam as opções de cargas (1 ou 2)")
        ->check(CLI::IsMember({1, 2}));
    app.add_option("--categoria", o.categoria,
                   "Categoria de utilização: linha 0 a 20 da tabela de sobrecargas")
        ->check(CLI::Range(0, Linha_Sobrecarga_Utilizador));
    app.add_option("--categoria-nome", o.categoria_nome, "Nome da categoria do utilizador (linha 20)");
    app.add_option("--q", o.q, "Sobrecarga da categoria do utilizador (kN/m2)");
    app.add_option("--psi1", o.psi1, "Coeficiente psi1 da categoria do utilizador");
    app.add_option("--betonilha", o.betonilha, "Betonilha: exemplo 1 a 12")
        ->check(CLI::Range(1, Tipos_Betonilha));
    app.add_option("--pr", o.pr, "Carga de betonilhas e revestimentos a considerar (kN/m2)");
    app.add_option("--divisoria", o.divisoria,
                   "Paredes divisórias: TIPO,ALTURA,INDICE_CR (tipo 1 a 21, Cr 0 a 2)")
        ->delimiter(',')
        ->expected(3);
    app.add_option("--pd", o.pd, "Carga de paredes divisórias a considerar (kN/m2)");
    app.add_option("--transversal", o.transversal, "Parede transversal: TIPO,ALTURA,ALFA,X")
        ->delimiter(',')
        ->expected(4);
    app.add_option("--pt", o.pt, "Carga linear da parede transversal a considerar (kN/m)");
    app.add_flag("--forcar", o.forcar,
                 "Aceita cargas invulgarmente altas (mais de 50 kN/m2, ou 100 kN/m para a carga linear)");
}

int Inteiro(const std::string& texto, const char* o_que, int min, int max) {
    const double v = Ler_Numero(texto);
    if (!So_Digitos(Sem_Espacos(texto)) || Sem_Espacos(texto).empty() || v < min || v > max)
        throw Erro_Utilizador(std::string(o_que) + " deve ser um número inteiro entre " +
                              std::to_string(min) + " e " + std::to_string(max) + ".");
    return static_cast<int>(v);
}

// Each window refuses a value with its own warning; here that ends the command.
void Exigir_Valor(const std::optional<std::string>& aviso) {
    if (aviso) throw Erro_Utilizador(Sem_Espacos(*aviso).empty() ? "Valor recusado." : *aviso);
}

// A load typed on the command line, checked before any window rule reads it: the number reader
// would take "abc" or "nan" as 0, and a negative load would pass every check of the design.
void Exigir_Carga(Campo_Carga campo, const std::optional<std::string>& texto, int tramo, bool forcar) {
    if (!texto) return;
    const Verificacao_Carga v = Verificar_Carga_Escrita(campo, Utf8_Para_Win1252(*texto), tramo);
    if (v.Recusada()) throw Erro_Utilizador(v.Mensagem);
    if (v.Invulgar() && !forcar) throw Erro_Utilizador(Recusa_Carga_Invulgar(v));
}

void Aplicar_Cargas(const Opcoes_Nova& o, Registo_Laje& r) {
    const int tramo = o.tramo;
    if (tramo == 2 && Tramos_Da_Laje(r) != 2)
        throw Erro_Utilizador("A laje tem um só tramo: as cargas do tramo 2 não se aplicam.");
    // The messages name the span when the slab has two.
    const int tramo_nomeado = Tramos_Da_Laje(r) == 2 ? tramo : 0;
    Exigir_Carga(Campo_Carga::Sobrecarga, o.q, tramo_nomeado, o.forcar);
    Exigir_Carga(Campo_Carga::Psi1, o.psi1, tramo_nomeado, o.forcar);
    Exigir_Carga(Campo_Carga::Betonilha, o.pr, tramo_nomeado, o.forcar);
    Exigir_Carga(Campo_Carga::Divisorias, o.pd, tramo_nomeado, o.forcar);
    Exigir_Carga(Campo_Carga::Transversal, o.pt, tramo_nomeado, o.forcar);

    if (o.categoria || o.categoria_nome || o.q || o.psi1) {
        Modelo_Pesos_Sobrecargas m(r, tramo);
        const int linha = o.categoria.value_or(Linha_Sobrecarga_Utilizador);
        if (linha == Linha_Sobrecarga_Utilizador) {
            if (!o.categoria_nome || !o.q || !o.psi1)
                throw Erro_Utilizador(
                    "A categoria do utilizador (linha 20) precisa de --categoria-nome, --q e --psi1.");
            m.Seleccionar_Utilizador(*o.categoria_nome, *o.q, *o.psi1);
        } else {
            m.Seleccionar_Linha(linha);
        }
        r = m.Aceitar();
    }

    if (o.betonilha || o.pr) {
        Modelo_Betonilhas m(r, tramo);
        if (o.betonilha) m.Clicar_Exemplo(*o.betonilha);
        if (o.pr) m.Definir_Carga_Considerar(*o.pr);
        r = m.Aceitar();
    }

    if (!o.divisoria.empty() || o.pd) {
        Modelo_Paredes_Divisorias m(r, tramo);
        if (!o.divisoria.empty()) {
            const int tipo = Inteiro(o.divisoria[0], "O tipo de parede", 1, Tipos_Parede);
            Modelo_Tipo_Parede seletor(r, Modo_Parede::Divisoria);
            seletor.Clicar_Tipo(tipo, true);
            seletor.Guardar();
            m.Receber_Tipo(seletor);
            Exigir_Valor(m.Mudar_Altura(o.divisoria[1]));
            m.Mudar_Cr(Inteiro(o.divisoria[2], "O índice de Cr", 0, 2));
        }
        if (o.pd) m.Definir_Carga_Considerar(*o.pd);
        r = m.Aceitar();
    }

    if (!o.transversal.empty() || o.pt) {
        Modelo_Paredes_Transversais m(r, tramo);
        if (!o.transversal.empty()) {
            const int tipo = Inteiro(o.transversal[0], "O tipo de parede", 1, Tipos_Parede);
            Modelo_Tipo_Parede seletor(r, Modo_Parede::Transversal);
            seletor.Clicar_Tipo(tipo, true);
            seletor.Guardar();
            m.Receber_Tipo(seletor);
            Exigir_Valor(m.Mudar_Altura(o.transversal[1]));
            Exigir_Valor(m.Mudar_Angulo(o.transversal[2]));
            Exigir_Valor(m.Mudar_Distancia(o.transversal[3]));
        }
        if (o.pt) m.Definir_Caixa_P(*o.pt);
        r = m.Aceitar();
    }
    r.Aceite = 0; // the slab editor clears it when it takes a record back
}

// Groups of options, in the order they are applied: the loads come after the geometry, which
// bounds the transverse-wall distance and decides whether span 2 exists.
constexpr Grupo_Opcoes Grupos[] = {
    {Declarar_Identificacao, Aplicar_Identificacao},
    {Declarar_Geometria, Aplicar_Geometria},
    {Declarar_Cargas, Aplicar_Cargas},
};

const bool registado = Registar_Comando(
    "nova", "Cria um ficheiro de projecto de laje novo", [](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Opcoes_Nova>();
        app.add_option("-o,--saida", o->saida, "Ficheiro de projecto a criar (.Orvalis)")->required();
        app.add_option("--partir-de", o->partir_de,
                       "Projecto de partida: a laje nova é uma cópia dele, mudada pelas outras opções "
                       "(por exemplo, as cargas do outro tramo)");
        for (const auto& g : Grupos)
            g.declarar(app, *o);
        return [o]() {
            Registo_Laje r = Registo_Laje_Novo(Parametros_Do_Programa());
            if (o->partir_de) Exigir(Ler_Laje(*o->partir_de, r));
            for (const auto& g : Grupos)
                g.aplicar(*o, r);
            // Every load the file will hold, those worked out by the window rules and those of
            // the project it started from included.
            Exigir(Verificar_Cargas_Nova(r, o->forcar));
            // Written as a first save under this name: the record names the file it is in.
            const std::filesystem::path saida = std::filesystem::absolute(o->saida);
            Marcar_Ficheiro(r, saida);
            Exigir(Escrever_Laje(saida, r));
            std::cout << "Projecto gravado em " << saida.string() << "\n";
            return 0;
        };
    });

} // namespace
} // namespace orvalis::cli
