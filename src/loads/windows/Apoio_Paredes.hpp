#pragma once
// Pieces the wall windows share: the pictures of the loads folder, the refusal of a typed value
// (the system beep and the message), the number boxes that take what the user types only when it
// can be taken, and the row of picture buttons at the foot of a window.
#include "loads/Validar_Cargas.hpp"

#include <QLineEdit>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace orvalis {

// True when the picture exists in the loads folder.
bool Imagem_Cargas_Existe(std::string_view nome);
// Shows the picture of the loads folder in the label, fitted to the label's size; a missing file (or
// an empty name) leaves the label empty.
void Mostrar_Imagem_Cargas(QLabel* rotulo, std::string_view nome);

// A picture shown in a thin frame on white, of a fixed size. With an action, the picture acts
// when clicked (or double clicked) and from the keyboard.
enum class Gatilho_Imagem { Nenhum, Clique, Duplo_Clique };
QLabel* Moldura_Imagem(QWidget* pai, const QString& nome, QSize tamanho,
                       Gatilho_Imagem gatilho = Gatilho_Imagem::Nenhum, std::function<void()> accao = {});

// A message of the load windows, in the program's box with its OK button.
void Mostrar_Mensagem(QWidget* pai, const QString& titulo, const QString& mensagem);
// A typed value refused: the system beep, then the warning (UTF-8).
void Avisar_Recusa(QWidget* pai, const QString& titulo, const std::string& aviso);

// A load the user typed, through the program's check of loads: a refused one gets the beep and its
// message and is not taken; an unusually high one is asked about ("... Confirma?", Sim / Não) and
// taken only on Sim. True when the value can be taken.
bool Carga_Escrita_Aceite(QWidget* pai, const QString& titulo, Campo_Carga campo, const std::string& texto,
                          int tramo = 0);
// The same for a number box (Caixa_Valor::Tomar): the warning of a refused value; an empty warning
// when the user answered Não (nothing more to show); nothing when the value is taken.
std::optional<std::string> Tomar_Carga_Escrita(QWidget* pai, const QString& titulo, Campo_Carga campo,
                                               const std::string& texto, int tramo = 0);

// A number box of the load windows: right aligned, a value the user may type. What he typed is
// offered to `tomar` when he leaves the box or presses Enter (and when the window closes, through
// Confirmar); `tomar` takes it, or returns the warning, and then the box shows again the value it
// had and the warning is shown. The box never keeps a text that was not taken.
class Caixa_Valor : public QLineEdit {
public:
    // Receives the typed text (Windows-1252); returns the warning (UTF-8) when it is refused, an
    // empty one when the refusal was the user's own answer and needs no message.
    using Tomar = std::function<std::optional<std::string>(const std::string&)>;

    Caixa_Valor(QWidget* pai, const QString& nome, const QString& titulo_avisos, Tomar tomar);

    // The value the window holds (Windows-1252), shown with a decimal point; it becomes the text
    // the box falls back on.
    void Mostrar(std::string_view win1252);
    // Offers an edit not yet taken; false when it was refused (the warning was shown).
    bool Confirmar();

private:
    QString titulo_avisos_;
    Tomar tomar_;
    QString anterior_;
    bool a_confirmar_ = false;
};

// A read-only box for a proposed value.
QLineEdit* Caixa_Proposta(QWidget* pai, const QString& nome);

// The picture buttons at the foot of the wall windows.
enum class Botao_Parede { Imprimir, Guardar, Sair };
QToolButton* Criar_Botao_Parede(Botao_Parede qual, const QString& texto, const QString& dica, QWidget* pai,
                                const QString& nome);

} // namespace orvalis
