#pragma once
// The process-wide settings: every folder and file path of the program, the current
// manufacturer, the values of the configuration file, the fixed texts of the reports, and the
// flags and counters through which the main window and the slab windows coordinate.
//
// Paths are texts in the file system's encoding (UTF-8), folders ending in "/". Configuration
// values and fixed texts are Windows-1252 bytes, like every text of the records and reports.
//
// The start-up and global initialisations work on any Configuracao_Global (tests build their
// own); the program uses the one instance of Var_Global(). The shared fonts belong to the window
// layer.
#include "core/Ficheiro_Configuracao.hpp"
#include "core/Pastas.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvalis {

inline constexpr std::string_view Titulo_Aplicacao = "Orvalis Designer LajesMistas";

// Unit labels of the report writers.
struct Rotulos_Unidades_Relatorio {
    std::string kN_m = "( kN /m )";
    std::string kN_m2 = "( kN /m2 )";
    std::string kNm_m = "( kN.m/m )";
    std::string kNm2_m = "( kN.m2/m )";
    std::string mm = "( mm )";
    std::string m_m2 = "( m / m2 )";
    std::string mm2_m = "( mm2 / m )";
    std::string mm_m2 = "( mm / m2 )";
    std::string UN_m2 = "( UN / m2 )";
    std::string Litros_m2 = "( Litros / m2 )";
    std::string Metros = "( Metros )";
};

struct Configuracao_Global : Valores_Configuracao {
    // Folders of this process (see Pastas.hpp).
    std::string Caminho_Exe;        // program root
    std::string Caminho_Utilizador; // user folder
    std::string Caminho_Temporario; // private temporary folder

    // Derived paths, in the order they are built.
    std::string Caminho_Dados;
    std::string Caminho_Trabalho; // user folder
    std::string Ficheiro_Clone;   // user folder
    std::string Caminho_Config;   // user folder
    std::string Caminho_Common;
    std::string Caminho_Impressao;
    std::string Caminho_Homologacao;
    std::string Caminho_Html;
    std::string Caminho_Cargas;
    std::string Caminho_Fabricantes;
    std::string Caminho_Fabricante;
    std::string Ficheiro_Catalogo;
    std::string Ficheiro_Icone;
    std::string Caminho_Genericos;
    std::string Caminho_Ajuda;
    std::string Caminho_Binrepa;
    std::string Ficheiro_Empresa;
    std::string Caminho_Lista;
    std::string Ficheiro_Lista;
    std::string Caminho_FI;
    std::string Caminho_PTrabalho;
    std::string Ficheiro_Logo; // the user's logo, written out from the company record (temporary folder)
    std::string Ficheiro_Logo1;
    std::string Ficheiro_Logo2;
    std::string Ficheiro_Logo3;
    std::string Nome_Programa;

    // 1-based entry of Tabela_Fabricantes.
    int Numero_Fabricante = 1;

    // Fixed texts of the reports (Windows-1252).
    std::string Texto_Vedx_Max = "Vedx(max)";
    std::string Texto_Medx_Max = "Medx(max)";
    Rotulos_Unidades_Relatorio Rotulos_Unidades;
    // Distribution reinforcement: 4 bars of 8, 10 and 12 mm in a 15 cm width.
    std::string Texto_Armadura_8 = "Largura 15 cm com  4 \xD8 8 mm";
    std::string Texto_Armadura_10 = "Largura 15 cm com  4 \xD8 10 mm";
    std::string Texto_Armadura_12 = "Largura 15 cm com  4 \xD8 12 mm";

    // Flags and counters.
    bool Config_Lida = false;      // the configuration file was read
    std::string Dano_Configuracao; // why the file read is damaged (lines not as expected); empty when sound
    bool Laje_Aberta = false;      // a slab window exists
    int Contador_Lajes = 0;        // slab windows open
    bool Abrir_Ficheiro = false;   // the next slab window asks for a project file
    bool Abrir_Clone = false;      // the next slab window reads the clone file
    bool Clone_Pendente = false;   // a clone file waits for the main window to open it
    bool Pedido_Sair = false;      // the active slab window is asked to close without saving
    bool Pedido_Guardar = false;   // the active slab window is asked to save and close
};

// The settings of this process.
Configuracao_Global& Var_Global();

// The packed files the initialisation reads, under the program root.
std::filesystem::path Caminho_Numero_Fabricante(const Configuracao_Global& cfg); // "Config/Pconfig.KORMOT"
std::filesystem::path
Caminho_Configuracao(const Configuracao_Global& cfg); // "RES/Fabricantes/Alvena/CONFIG.KORMOT"

// Start-up: takes the folders, reads the manufacturer number file, runs the global
// initialisation and creates the user's "Trabalho/" and "Config/" folders. The result carries the
// message to show when the configuration file could not be read; the program carries on with the
// defaults.
Resultado Inicializacao_Arranque(Configuracao_Global& cfg, const Pastas_Programa& pastas);

// Global initialisation: program name, coordination counters cleared, configuration file read,
// every path derived, open requests cleared, fixed texts set. A manufacturer number outside 1..40
// becomes 1.
Resultado Inicializacao_Global(Configuracao_Global& cfg);

// Copies the requests and counters through which the windows coordinate (Laje_Aberta,
// Contador_Lajes, Abrir_*, Clone_Pendente, Pedido_*), and nothing else.
void Copiar_Sinais_Janelas(const Configuracao_Global& de, Configuracao_Global& para);

// Switches to another manufacturer (the one stored in a slab project): re-reads the configuration
// file and derives the paths again, leaving the flags and counters of the open windows alone.
Resultado Mudar_Fabricante(Configuracao_Global& cfg, int numero);

// Builds every derived path from the folders, the manufacturer number and the configuration
// values. Without a configuration read, the paths under the data root are relative ones.
void Derivar_Caminhos(Configuracao_Global& cfg);

// Every text setting by name (folders, files, program name, configuration values), in UTF-8.
std::vector<std::pair<std::string, std::string>> Listar_Definicoes(const Configuracao_Global& cfg);

} // namespace orvalis
