/*
 * Turns recorded commands into calls on a drawing surface. Executar picks one routine per kind;
 * each converts millimetre coordinates to device pixels with Dispositivo, scales pen width and
 * font size by the zoom, and reads the process-wide Preto_Branco and Alta_Definicao switches to
 * choose grey colours and preview or full pictures. Pictures on disk may be swapped for a "_2"
 * preview, unpacked into a temporary copy, or turned grey once into a cache file that later
 * drawings reuse. Turned rectangles and triangles are computed as corner lists in millimetres and
 * drawn as polygons.
 */
#include "report/UComandos.hpp"

#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <system_error>

namespace orvalis {

bool Preto_Branco = false;
bool Alta_Definicao = false;

namespace fs = std::filesystem;

std::string_view Nome_Tipo_Comando(T_Tipo_Comando tipo) {
    switch (tipo) {
    case T_Tipo_Comando::Texto:
        return "Texto";
    case T_Tipo_Comando::Linha:
        return "Linha";
    case T_Tipo_Comando::Retangulo:
        return "Retangulo";
    case T_Tipo_Comando::RetanguloRedondo:
        return "RetanguloRedondo";
    case T_Tipo_Comando::Triangulo:
        return "Triangulo";
    case T_Tipo_Comando::Elipse:
        return "Elipse";
    case T_Tipo_Comando::Imagem:
        return "Imagem";
    case T_Tipo_Comando::ImagemMemoria:
        return "ImagemMemoria";
    }
    // Reached only for a value outside the listed kinds, such as a stray byte cast to the enum.
    return "";
}

namespace {

// Device coordinates far outside any page are clamped so that a damaged script with huge numbers
// never overflows an int on the way to the painter.
int Limitar(double v) {
    constexpr double limite = 1.0e8;
    // v == v is false only for NaN, which becomes 0; infinities are clamped to ±1e8 like any other
    // large value.
    if (!(v == v)) return 0;
    return static_cast<int>(std::nearbyint(std::fmax(-limite, std::fmin(limite, v))));
}

} // namespace

int Dispositivo(double mm, int desvio, float zoom, float pixeis_por_mm) {
    // Example: 100 mm with offset 10, zoom 1 and 3.8592 pixels per mm: 90 × 3.8592 = 347.33,
    // rounded to 347.
    return Limitar((mm - desvio) * static_cast<double>(zoom) * static_cast<double>(pixeis_por_mm));
}

int Largura_Caneta_Dispositivo(int largura, float zoom, float pixeis_por_mm) {
    // Example: width 5 at zoom 1 and 3.8592 pixels per mm gives 5 / 5 × 3.8592 / 3.8592 = 1, plus
    // 1 makes 2 pixels; width 0 still draws 1 pixel.
    const double l = largura * static_cast<double>(zoom) / 5.0 * static_cast<double>(pixeis_por_mm) / 3.8592;
    return Limitar(std::fmin(l, 1.0e4)) + 1;
}

TCor Cor_Cinzenta(TCor cor) {
    // The weights add up to 1, so a grey stays in the channel range; pure red 255 gives
    // round(142.8) = 143.
    const int g =
        static_cast<int>(std::nearbyint(0.56 * Vermelho(cor) + 0.33 * Verde(cor) + 0.11 * Azul(cor)));
    return Cor_RGB(g, g, g);
}

int Tamanho_Fonte_Dispositivo(int tamanho, float zoom) {
    const double s = tamanho * static_cast<double>(zoom);
    // The negated test also rejects NaN. Example at zoom 0.2: size 8 gives 1.6 and is skipped,
    // size 10 gives 2.0 and is drawn at 2, size 15 gives 3.0 and is drawn at 3.
    if (!(s >= 1.85)) return 0;
    if (s < 2.99) return 2;
    return Limitar(std::fmin(s, 1.0e4));
}

namespace {

struct Giro {
    double C, S, px, py, w, hh;
};

Giro Giro_De(const TSettings& s) {
    // Degrees to radians, with π taken as 3.1415.
    const double teta = s.Angulo * 3.1415 / 180.0;
    // The turning point is the left edge shifted by P1 and the vertical middle shifted by P2; w is
    // the full width and hh half the height.
    return {std::cos(teta),
            std::sin(teta),
            static_cast<double>(s.X1) + s.P1,
            (static_cast<double>(s.Y1) + s.Y2) / 2.0 + s.P2,
            static_cast<double>(s.X2) - s.X1,
            (static_cast<double>(s.Y2) - s.Y1) / 2.0};
}

} // namespace

std::array<Ponto_mm, 4> Cantos_Retangulo(const TSettings& s) {
    const Giro g = Giro_De(s);
    // Example: box (10, 20)-(30, 40) at angle 0 with no shift gives px 10, py 30, w 20, hh 10, so
    // the corners are (10, 20), (10, 40), (30, 40), (30, 20).
    return {{{g.px - g.hh * g.S, g.py - g.hh * g.C},
             {g.px + g.hh * g.S, g.py + g.hh * g.C},
             {g.px + g.w * g.C + g.hh * g.S, g.py - g.w * g.S + g.hh * g.C},
             {g.px + g.w * g.C - g.hh * g.S, g.py - g.w * g.S - g.hh * g.C}}};
}

std::array<Ponto_mm, 3> Cantos_Triangulo(const TSettings& s) {
    const Giro g = Giro_De(s);
    // The third corner lies at the middle of the far edge, (30, 30) for the same box unturned.
    return {{{g.px - g.hh * g.S, g.py - g.hh * g.C},
             {g.px + g.hh * g.S, g.py + g.hh * g.C},
             {g.px + g.w * g.C, g.py - g.w * g.S}}};
}

fs::path Nome_Previsao(const fs::path& imagem) {
    // Only the file name is searched, so dots in folder names never count.
    const std::string nome = imagem.filename().string();
    const std::size_t p1 = nome.find('.');
    // With no dot the name just gains "_2.": "LOGO" gives "LOGO_2.".
    if (p1 == std::string::npos) return imagem.parent_path() / (nome + "_2.");
    const std::size_t p2 = nome.find('.', p1 + 1);
    // Only the text between the first and second dots is kept: "A.B.C" gives "A_2.B".
    const std::string extensao =
        nome.substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1);
    return imagem.parent_path() / (nome.substr(0, p1) + "_2." + extensao);
}

fs::path Cache_Cinzento(const fs::path& origem) {
    std::error_code erro;
    fs::path absoluto = fs::absolute(origem, erro);
    // When the absolute path cannot be formed, the path as given is hashed instead.
    if (erro) absoluto = origem;
    // Hashing the normalised absolute path gives two same-named files in different folders
    // different cache names.
    const std::size_t chave = std::hash<std::string>{}(absoluto.lexically_normal().string());
    char prefixo[32];
    // Sixteen zero-padded hex digits and "_", then the source file name with "B" appended.
    std::snprintf(prefixo, sizeof prefixo, "%016zx_", chave);
    return Pasta_Temporaria() / "cinzentos" / (prefixo + origem.filename().string() + "B");
}

namespace {

bool Existe(const fs::path& p) {
    std::error_code erro;
    // An empty path is never a file, and an error from the check counts as absent.
    return !p.empty() && fs::is_regular_file(p, erro);
}

Caneta_Dispositivo Caneta(const TSettings& s, const Parametros_Desenho& p) {
    return {Largura_Caneta_Dispositivo(s.Largura_Caneta, p.Zoom, p.Pixeis_Por_mm),
            Preto_Branco ? Cor_Cinzenta(s.Cor_Caneta) : s.Cor_Caneta, s.Estilo_Caneta};
}

TCor Pincel(const TSettings& s) {
    return Preto_Branco ? Cor_Cinzenta(s.Cor_Pincel) : s.Cor_Pincel;
}

Retangulo_Dispositivo Caixa(const TSettings& s, const Parametros_Desenho& p) {
    return {Dispositivo(s.X1, p.Desvio_X, p.Zoom, p.Pixeis_Por_mm),
            Dispositivo(s.Y1, p.Desvio_Y, p.Zoom, p.Pixeis_Por_mm),
            Dispositivo(s.X2, p.Desvio_X, p.Zoom, p.Pixeis_Por_mm),
            Dispositivo(s.Y2, p.Desvio_Y, p.Zoom, p.Pixeis_Por_mm)};
}

template <std::size_t N>
void Desenhar_Poligono(Superficie_Desenho& alvo, const std::array<Ponto_mm, N>& cantos, const TSettings& s,
                       const Parametros_Desenho& p) {
    std::array<Ponto_Dispositivo, N> pontos;
    for (std::size_t i = 0; i < N; ++i)
        pontos[i] = {Dispositivo(cantos[i].X, p.Desvio_X, p.Zoom, p.Pixeis_Por_mm),
                     Dispositivo(cantos[i].Y, p.Desvio_Y, p.Zoom, p.Pixeis_Por_mm)};
    // Each corner is rounded to device pixels on its own; the pen outlines and the brush fills the
    // polygon.
    alvo.Poligono(pontos.data(), static_cast<int>(N), Caneta(s, p), Pincel(s));
}

void Desenhar_Texto(Superficie_Desenho& alvo, const TSettings& s, const Parametros_Desenho& p) {
    const int tamanho = Tamanho_Fonte_Dispositivo(s.Tamanho_Fonte, p.Zoom);
    // Text too small to show is skipped entirely, shadow included.
    if (tamanho == 0) return;
    const Fonte_Dispositivo fonte{s.Fonte.Ver(), tamanho, s.Estilo_Fonte};
    const int x = Dispositivo(s.X1, p.Desvio_X, p.Zoom, p.Pixeis_Por_mm);
    const int y = Dispositivo(s.Y1, p.Desvio_Y, p.Zoom, p.Pixeis_Por_mm);
    // The shadow goes first, 3 pixels right and 2 down, without a background, so the main text is
    // drawn over it.
    if (s.Sombra) alvo.Texto(x + 3, y + 2, s.Texto.Ver(), fonte, s.Cor_Sombra, false, 0);
    // A background box in the brush colour appears only when the text is neither transparent nor
    // shadowed, so it never hides a shadow.
    const bool opaco = !(s.Transparente || s.Sombra);
    alvo.Texto(x, y, s.Texto.Ver(), fonte, Preto_Branco ? 0 : s.Cor_Fonte, opaco, s.Cor_Pincel);
}

// A plain copy of a packed picture in the private temporary folder, under a name of its own so
// that two pictures of the same name never meet there.
fs::path Desempacotar_Imagem(const fs::path& empacotado) {
    // Atomic, so unpacks on several threads still get distinct names within one run.
    static std::atomic<unsigned> contador{0};
    std::string nome = "imagem_" + std::to_string(++contador) + "_";
    const fs::path simples = Caminho_Simples(empacotado);
    nome += simples.empty() ? empacotado.filename().string() : simples.filename().string();
    const fs::path copia = Pasta_Temporaria() / nome;
    // A failed unpack gives an empty path, which every caller here takes as nothing to draw.
    return Desempacotar_Para(empacotado, copia) == Resultado_Pacote::Feito ? copia : fs::path{};
}

void Desenhar_Imagem(Superficie_Desenho& alvo, const TSettings& s, const Parametros_Desenho& p) {
    const fs::path gravado(std::string(s.Imagem.Ver()));
    fs::path origem = gravado;
    // The preview is tried only for packed pictures drawn on screen without high definition;
    // printers, high-definition mode and plain files use the recorded path.
    if (!(alvo.Impressora() || Alta_Definicao || !s.Empacotada)) {
        const fs::path previsao = Nome_Previsao(gravado);
        if (Existe(previsao)) origem = previsao;
    }
    // A missing picture draws nothing and reports nothing.
    if (!Existe(origem)) return;
    const Retangulo_Dispositivo caixa = Caixa(s, p);

    if (Preto_Branco) {
        const fs::path cache = Cache_Cinzento(origem);
        if (!Existe(cache)) {
            std::error_code erro;
            // The error is not checked here; the outcome shows in whether Gravar_Cinzento
            // succeeds.
            fs::create_directories(cache.parent_path(), erro);
            if (s.Empacotada) {
                // A packed source is unpacked to a plain copy first; the copy is deleted after the
                // grey file is written, whether that worked or not.
                const fs::path copia = Desempacotar_Imagem(origem);
                if (copia.empty()) return;
                const bool feito = alvo.Gravar_Cinzento(copia, cache);
                Apagar_Copia(copia);
                if (!feito) return;
            } else if (!alvo.Gravar_Cinzento(origem, cache)) {
                return;
            }
        }
        // The grey cache is an ordinary file, so it is drawn as one even when the source was
        // packed.
        alvo.Imagem_Ficheiro(caixa, cache);
        return;
    }
    if (s.Empacotada) {
        alvo.Imagem_Empacotada(caixa, origem);
        return;
    }
    alvo.Imagem_Ficheiro(caixa, origem);
}

} // namespace

// Unpacks to a numbered temporary copy, draws it as an ordinary file, then deletes the copy; a
// failed unpack draws nothing.
void Superficie_Desenho::Imagem_Empacotada(const Retangulo_Dispositivo& caixa, const fs::path& empacotado) {
    const fs::path copia = Desempacotar_Imagem(empacotado);
    if (copia.empty()) return;
    Imagem_Ficheiro(caixa, copia);
    Apagar_Copia(copia);
}

void TComandos::Executar(Superficie_Desenho& alvo, const Parametros_Desenho& p) const {
    const TSettings& s = Settings;
    switch (Tipo) {
    case T_Tipo_Comando::Texto:
        Desenhar_Texto(alvo, s, p);
        break;
    case T_Tipo_Comando::Linha: {
        const Retangulo_Dispositivo c = Caixa(s, p);
        // A line uses the pen only; the brush plays no part.
        alvo.Linha(c.Esquerda, c.Topo, c.Direita, c.Fundo, Caneta(s, p));
        break;
    }
    case T_Tipo_Comando::Retangulo:
        Desenhar_Poligono(alvo, Cantos_Retangulo(s), s, p);
        break;
    case T_Tipo_Comando::Triangulo:
        Desenhar_Poligono(alvo, Cantos_Triangulo(s), s, p);
        break;
    case T_Tipo_Comando::RetanguloRedondo:
        // P1 and P2 are passed unscaled, so rounded corners keep their pixel size at every zoom.
        alvo.Retangulo_Redondo(Caixa(s, p), s.P1, s.P2, Caneta(s, p), Pincel(s));
        break;
    case T_Tipo_Comando::Elipse:
        alvo.Elipse(Caixa(s, p), Caneta(s, p), Pincel(s));
        break;
    case T_Tipo_Comando::Imagem:
        Desenhar_Imagem(alvo, s, p);
        break;
    case T_Tipo_Comando::ImagemMemoria:
        // Numero 0 marks an object without a picture; otherwise the copy made at recording is
        // chosen by the switch, and an empty one draws nothing.
        if (Imagem && Imagem->Numero != 0) {
            const Imagem_RGB& fonte = Preto_Branco ? Imagem->Cinzento : Imagem->Cor;
            if (!fonte.Vazia()) alvo.Imagem_Memoria(Caixa(s, p), fonte);
        }
        break;
    }
}

} // namespace orvalis
