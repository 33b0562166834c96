#pragma once
// The document editor: a modal rich-text editor for the notes the calculation manager opens
// ("Informações", "Descritiva") and for any RTF or plain-text file the user opens in it. Its
// caller gives the caption and the file, which is opened when the window is shown. It reads and
// writes RTF through the program's own reader and writer (documents/rtf) and plain text as UTF-8
// (a file that is not valid UTF-8 is read as Windows-1252). Saving writes a temporary file that
// replaces the old one only once complete, so a failed save never loses the file.
#include <QDialog>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;

namespace orvalis {

class TRegua_Texto;

class TEditor_Documento : public QDialog {
    Q_OBJECT
public:
    TEditor_Documento(const QString& titulo, const QString& caminho, QWidget* pai = nullptr);

    // Opens the file (RTF when it begins as one, else plain text); a file that cannot be read is
    // told to the user and the current document stays. Returns whether it was opened.
    bool Abrir_Ficheiro(const QString& caminho);
    // Saves to the current file (asks for a name when there is none); Guardar_Em writes the given
    // file, as RTF unless its name ends in ".txt". A refusal is told to the user. When the file
    // opened holds formatting the editor does not keep (page size and margins, paragraph borders,
    // line spacing, nested tables), the user is first asked "O documento tem formatação que não
    // será guardada: ... Guardar mesmo assim?"; "Não" saves nothing.
    bool Guardar();
    bool Guardar_Em(const QString& caminho);

    QTextEdit* Texto() const { return texto_; }
    TRegua_Texto* Regua() const { return regua_; }
    const QString& Caminho() const { return caminho_; }
    QAction* Accao(const QString& nome) const; // by object name, for tests

public slots:
    void reject() override; // asks about unsaved changes first

protected:
    void showEvent(QShowEvent* e) override;

private:
    QTextEdit* texto_ = nullptr;
    TRegua_Texto* regua_ = nullptr;
    QFontComboBox* fonte_ = nullptr;
    QComboBox* tamanho_ = nullptr;
    QAction *negrito_ = nullptr, *italico_ = nullptr, *sublinhado_ = nullptr;
    QAction *esquerda_ = nullptr, *centro_ = nullptr, *direita_ = nullptr, *marcas_ = nullptr;
    QString caminho_;
    QString a_abrir_; // the file the caller gave, opened when first shown
    bool aberto_ = false;
    // What the open file holds that a save would not keep (Formatacao_Nao_Guardada); the user is
    // asked before the first save that would lose it.
    QStringList nao_guardado_;

    void Construir_Accoes();
    bool Pode_Descartar(); // false when the user cancels
    void Novo();
    void Abrir();
    bool Guardar_Como();
    void Imprimir();
    void Aplicar_Letra(const QTextCharFormat& f);
    void Alinhar(Qt::Alignment a);
    void Alternar_Marcas();
    void Recuar(int sentido);
    void Mostrar_Formato();
    void Mostrar_Erro(const QString& mensagem);
};

} // namespace orvalis
