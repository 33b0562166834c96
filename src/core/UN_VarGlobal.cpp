#include "core/UN_VarGlobal.hpp"

#include "core/Codificacao.hpp"
#include "core/Manifesto_Instalacao.hpp"
#include "core/Tabela_Fabricantes.hpp"

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// A folder as a text ending in "/".
std::string Com_Barra(const fs::path& pasta) {
    std::string texto = pasta.string();
    if (!texto.empty() && texto.back() != '/') texto += '/';
    return texto;
}

// A configuration value naming a file or folder: Windows-1252 to the file system's UTF-8, and
// the "\" separators of the file to "/".
std::string Nome_Caminho(std::string_view valor) {
    std::string texto = Win1252_Para_Utf8(valor);
    for (char& c : texto)
        if (c == '\\') c = '/';
    return texto;
}

// A configuration value naming a folder: as above, ending in "/" unless empty.
std::string Nome_Pasta(std::string_view valor) {
    std::string texto = Nome_Caminho(valor);
    if (!texto.empty() && texto.back() != '/') texto += '/';
    return texto;
}

// Where plain copies of packed files go.
fs::path Pasta_Copias(const Configuracao_Global& cfg) {
    return cfg.Caminho_Temporario.empty() ? Pasta_Temporaria() : fs::path(cfg.Caminho_Temporario);
}

std::string Pasta_Logo(const Configuracao_Global& cfg) {
    return Com_Barra(Pasta_Copias(cfg));
}

} // namespace

Configuracao_Global& Var_Global() {
    static Configuracao_Global global;
    return global;
}

fs::path Caminho_Numero_Fabricante(const Configuracao_Global& cfg) {
    return fs::path(cfg.Caminho_Exe + "Config/Pconfig.KORMOT");
}

fs::path Caminho_Configuracao(const Configuracao_Global& cfg) {
    return fs::path(cfg.Caminho_Exe + "RES/Fabricantes/Alvena/CONFIG.KORMOT");
}

void Derivar_Caminhos(Configuracao_Global& cfg) {
    // Without the configuration the data root is unknown: the paths under it stay relative.
    cfg.Caminho_Dados = cfg.Config_Lida ? cfg.Caminho_Exe + Nome_Pasta(cfg.P_Path) : std::string();
    cfg.Caminho_Trabalho = cfg.Caminho_Utilizador + "Trabalho/";
    cfg.Ficheiro_Clone = cfg.Caminho_Utilizador + "Trabalho/clone.Orvalis";
    cfg.Caminho_Config = cfg.Caminho_Utilizador + "Config/";
    cfg.Caminho_Common = cfg.Caminho_Dados + "Common/";
    cfg.Caminho_Impressao = cfg.Caminho_Dados + "Common/Impress/";
    cfg.Caminho_Homologacao = cfg.Caminho_Dados + "Homologacao/";
    cfg.Caminho_Html = cfg.Caminho_Dados + "Homologacao/" + "html/" + Nome_Pasta(cfg.P_Fabricante);
    cfg.Caminho_Cargas = cfg.Caminho_Dados + "Cargas/";
    cfg.Caminho_Fabricantes = cfg.Caminho_Dados + "Fabricantes/";
    cfg.Caminho_Fabricante = cfg.Caminho_Fabricantes + Fabricante(cfg.Numero_Fabricante).Pasta;
    cfg.Ficheiro_Catalogo = cfg.Caminho_Fabricante + Nome_Caminho(cfg.P_Fabricante) + ".KORMOT";
    cfg.Ficheiro_Icone = cfg.Caminho_Fabricante + Nome_Caminho(cfg.FICON);
    cfg.Caminho_Genericos = cfg.Caminho_Dados + "Genericos/";
    cfg.Caminho_Ajuda = cfg.Caminho_Genericos + "Ajuda/";
    cfg.Caminho_Binrepa = cfg.Caminho_Dados + "binrepa/";
    cfg.Ficheiro_Empresa = cfg.Caminho_Genericos + "empresa_txt.kormot";
    cfg.Caminho_Lista = cfg.Caminho_Dados + Nome_Pasta(cfg.Lista_Path_Pasta);
    cfg.Ficheiro_Lista = cfg.Caminho_Lista + Nome_Caminho(cfg.Lista_Path_Ficheiro);
    cfg.Caminho_FI = cfg.Caminho_Dados + Nome_Pasta(cfg.FI_Path);
    cfg.Caminho_PTrabalho = cfg.Caminho_Exe + Nome_Pasta(cfg.P_Trabalho);
    // The user's logo is rewritten from the company record before drawing: it never goes into
    // the program's data tree.
    cfg.Ficheiro_Logo = Pasta_Logo(cfg) + "Logo.bmp";
    cfg.Ficheiro_Logo1 = cfg.Caminho_Genericos + "Logo1.bmp";
    cfg.Ficheiro_Logo2 = cfg.Caminho_Genericos + "Logo2.bmp";
    cfg.Ficheiro_Logo3 = cfg.Caminho_Genericos + "Logo3.bmp";
}

Resultado Mudar_Fabricante(Configuracao_Global& cfg, int numero) {
    cfg.Numero_Fabricante = Fabricante_Valido(numero) ? numero : 1;
    std::string dano;
    const Resultado resultado = Ler_Configuracao(Caminho_Configuracao(cfg), Pasta_Copias(cfg), cfg, &dano);
    // A damaged file is still read (its defaults serve), but the user is told why values are missing.
    cfg.Config_Lida = resultado.Ok;
    cfg.Dano_Configuracao = dano;
    Derivar_Caminhos(cfg);
    if (resultado.Ok && !dano.empty()) return Resultado::Falha(dano);
    return resultado;
}

void Copiar_Sinais_Janelas(const Configuracao_Global& de, Configuracao_Global& para) {
    para.Laje_Aberta = de.Laje_Aberta;
    para.Contador_Lajes = de.Contador_Lajes;
    para.Abrir_Ficheiro = de.Abrir_Ficheiro;
    para.Abrir_Clone = de.Abrir_Clone;
    para.Clone_Pendente = de.Clone_Pendente;
    para.Pedido_Sair = de.Pedido_Sair;
    para.Pedido_Guardar = de.Pedido_Guardar;
}

Resultado Inicializacao_Global(Configuracao_Global& cfg) {
    cfg.Nome_Programa = "Orvalis";
    cfg.Contador_Lajes = 0;
    cfg.Pedido_Sair = false;
    cfg.Pedido_Guardar = false;
    cfg.Laje_Aberta = false;
    const Resultado resultado = Mudar_Fabricante(cfg, cfg.Numero_Fabricante);
    cfg.Abrir_Ficheiro = false;
    cfg.Abrir_Clone = false;
    const Configuracao_Global fixos;
    cfg.Texto_Vedx_Max = fixos.Texto_Vedx_Max;
    cfg.Texto_Medx_Max = fixos.Texto_Medx_Max;
    cfg.Rotulos_Unidades = fixos.Rotulos_Unidades;
    cfg.Texto_Armadura_8 = fixos.Texto_Armadura_8;
    cfg.Texto_Armadura_10 = fixos.Texto_Armadura_10;
    cfg.Texto_Armadura_12 = fixos.Texto_Armadura_12;
    return resultado;
}

Resultado Inicializacao_Arranque(Configuracao_Global& cfg, const Pastas_Programa& pastas) {
    cfg.Caminho_Exe = Com_Barra(pastas.Raiz);
    cfg.Caminho_Utilizador = Com_Barra(pastas.Utilizador);
    cfg.Caminho_Temporario = Com_Barra(pastas.Temporaria);
    // The installed data files are checked against the build's manifest before any is read: a
    // damaged one is named and refused by the readers.
    const Resultado instalacao = Mensagem_Instalacao(Verificar_Instalacao_Do_Processo(pastas.Raiz));
    cfg.Numero_Fabricante = Ler_Numero_Fabricante(Caminho_Numero_Fabricante(cfg), Pasta_Copias(cfg));
    Resultado resultado = Inicializacao_Global(cfg);
    if (!instalacao)
        resultado =
            Resultado::Falha(instalacao.Texto() + (resultado.Tem_Mensagem() ? "\n" + resultado.Texto() : ""));
    // Created on first use; a failure shows later, when a project is saved.
    std::error_code ec;
    if (!cfg.Caminho_Utilizador.empty()) {
        fs::create_directories(cfg.Caminho_Trabalho, ec);
        fs::create_directories(cfg.Caminho_Config, ec);
    }
    return resultado;
}

std::vector<std::pair<std::string, std::string>> Listar_Definicoes(const Configuracao_Global& cfg) {
    std::vector<std::pair<std::string, std::string>> lista = {
        {"Caminho_Exe", cfg.Caminho_Exe},
        {"Caminho_Utilizador", cfg.Caminho_Utilizador},
        {"Caminho_Temporario", cfg.Caminho_Temporario},
        {"Caminho_Dados", cfg.Caminho_Dados},
        {"Caminho_Trabalho", cfg.Caminho_Trabalho},
        {"Ficheiro_Clone", cfg.Ficheiro_Clone},
        {"Caminho_Config", cfg.Caminho_Config},
        {"Caminho_Common", cfg.Caminho_Common},
        {"Caminho_Impressao", cfg.Caminho_Impressao},
        {"Caminho_Homologacao", cfg.Caminho_Homologacao},
        {"Caminho_Html", cfg.Caminho_Html},
        {"Caminho_Cargas", cfg.Caminho_Cargas},
        {"Caminho_Fabricantes", cfg.Caminho_Fabricantes},
        {"Caminho_Fabricante", cfg.Caminho_Fabricante},
        {"Ficheiro_Catalogo", cfg.Ficheiro_Catalogo},
        {"Ficheiro_Icone", cfg.Ficheiro_Icone},
        {"Caminho_Genericos", cfg.Caminho_Genericos},
        {"Caminho_Ajuda", cfg.Caminho_Ajuda},
        {"Caminho_Binrepa", cfg.Caminho_Binrepa},
        {"Ficheiro_Empresa", cfg.Ficheiro_Empresa},
        {"Caminho_Lista", cfg.Caminho_Lista},
        {"Ficheiro_Lista", cfg.Ficheiro_Lista},
        {"Caminho_FI", cfg.Caminho_FI},
        {"Caminho_PTrabalho", cfg.Caminho_PTrabalho},
        {"Ficheiro_Logo", cfg.Ficheiro_Logo},
        {"Ficheiro_Logo1", cfg.Ficheiro_Logo1},
        {"Ficheiro_Logo2", cfg.Ficheiro_Logo2},
        {"Ficheiro_Logo3", cfg.Ficheiro_Logo3},
        {"Nome_Programa", cfg.Nome_Programa},
    };
    const std::pair<const char*, const std::string*> valores[] = {
        {"N_Fabricante_Numero", &cfg.N_Fabricante_Numero},
        {"N_Fabricante_Nome", &cfg.N_Fabricante_Nome},
        {"P_Fabricante", &cfg.P_Fabricante},
        {"P_Path", &cfg.P_Path},
        {"Lista_Path_Pasta", &cfg.Lista_Path_Pasta},
        {"Lista_Path_Ficheiro", &cfg.Lista_Path_Ficheiro},
        {"FI_Path", &cfg.FI_Path},
        {"P_Html", &cfg.P_Html},
        {"P_Trabalho", &cfg.P_Trabalho},
        {"FICON", &cfg.FICON},
        {"CorF", &cfg.CorF},
        {"CorB", &cfg.CorB},
    };
    for (const auto& [nome, valor] : valores)
        lista.emplace_back(nome, Win1252_Para_Utf8(*valor));
    for (std::size_t i = 0; i < cfg.I_Banner.size(); ++i) {
        const std::string nome = "I_Banner" + std::to_string(i + 1);
        lista.emplace_back(nome + "_Imagem", Win1252_Para_Utf8(cfg.I_Banner[i].Imagem));
        lista.emplace_back(nome + "_Endereco", Win1252_Para_Utf8(cfg.I_Banner[i].Endereco));
    }
    return lista;
}

} // namespace orvalis
