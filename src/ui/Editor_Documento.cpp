/*
 * A modal editor for RTF and plain-text documents: a QTextEdit with a ruler, a menu, a tool bar
 * and a format bar. The actions are built once, named, and found again by name through Accao, so
 * the menus and bars share the same QAction objects and their checked and enabled states. A file
 * given at construction is read on the first show. Every save goes through Guardar_Em, and New,
 * Open and closing all ask Pode_Descartar first.
 */
#include "ui/Editor_Documento.hpp"

#include "core/Dialogo.hpp"
#include "core/Ficheiro_Registo.hpp"
#include "core/rtf/Documento_Rtf.hpp"
#include "core/rtf/Leitor_Rtf.hpp"
#include "documents/rtf/Documento_Qt.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Regua_Texto.hpp"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

namespace orvalis {

namespace {

const QString Filtro_Rtf = QStringLiteral("Rich Text Files (*.RTF *.rtf)");
const QString Filtro_Txt = QStringLiteral("Text Files (*.TXT *.txt)");
constexpr double Recuo_Passo = 568 / 15.0; // 1 cm in document pixels: the indent buttons' step

// The check is case-insensitive, so "notes.TXT" counts as plain text. An empty path has no suffix,
// so it counts as RTF.
bool E_Texto_Simples(const QString& caminho) {
    return QFileInfo(caminho).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
}

// The icon is null when the platform has no icon theme. Construir_Accoes then gives short texts
// instead.
QIcon Icone(const char* nome) {
    return QIcon::fromTheme(QString::fromLatin1(nome));
}

} // namespace

// The path is only stored here. Abrir_Ficheiro runs on the first show, so any error box has a
// visible dialog as its parent.
TEditor_Documento::TEditor_Documento(const QString& titulo, const QString& caminho, QWidget* pai)
    : QDialog(pai), a_abrir_(caminho) {
    setObjectName(QStringLiteral("TEditor_Documento"));
    setWindowTitle(titulo);
    setModal(true);
    setSizeGripEnabled(true);

    texto_ = new QTextEdit(this);
    texto_->setObjectName(QStringLiteral("Texto"));
    texto_->setAcceptRichText(true);
    texto_->setTabChangesFocus(false);
    regua_ = new TRegua_Texto(texto_, this);
    regua_->setObjectName(QStringLiteral("Regua"));

    auto* menu = new QMenuBar(this);
    auto* barra = new QToolBar(this);
    barra->setIconSize(QSize(18, 18));
    barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* formatos = new QToolBar(this);

    auto* caixa = new QVBoxLayout(this);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(0);
    caixa->setMenuBar(menu);
    caixa->addWidget(barra);
    caixa->addWidget(formatos);
    caixa->addWidget(regua_);
    caixa->addWidget(texto_, 1);

    Construir_Accoes();

    // Looks actions up by object name. Every name used here is created in Construir_Accoes, which
    // must therefore run first.
    auto accao = [this](const char* nome) { return Accao(QString::fromLatin1(nome)); };
    QMenu* ficheiro = menu->addMenu(QStringLiteral("&Ficheiro"));
    for (const char* n : {"Novo", "Abrir", "Guardar", "Guardar_Como"})
        ficheiro->addAction(accao(n));
    ficheiro->addSeparator();
    ficheiro->addAction(accao("Imprimir"));
    ficheiro->addSeparator();
    ficheiro->addAction(accao("Fechar"));
    QMenu* editar = menu->addMenu(QStringLiteral("&Editar"));
    for (const char* n : {"Anular", "Cortar", "Copiar", "Colar"})
        editar->addAction(accao(n));
    QMenu* formatar = menu->addMenu(QStringLiteral("F&ormatar"));
    for (QAction* a : {negrito_, italico_, sublinhado_})
        formatar->addAction(a);
    formatar->addSeparator();
    for (QAction* a : {esquerda_, centro_, direita_})
        formatar->addAction(a);
    formatar->addSeparator();
    formatar->addAction(marcas_);
    formatar->addAction(accao("Diminuir_Recuo"));
    formatar->addAction(accao("Aumentar_Recuo"));

    for (const char* n : {"Novo", "Abrir", "Guardar", "Imprimir"})
        barra->addAction(accao(n));
    barra->addSeparator();
    for (const char* n : {"Anular", "Cortar", "Copiar", "Colar"})
        barra->addAction(accao(n));

    fonte_ = new QFontComboBox(formatos);
    fonte_->setObjectName(QStringLiteral("Fonte"));
    fonte_->setToolTip(QStringLiteral("Tipo de letra"));
    tamanho_ = new QComboBox(formatos);
    tamanho_->setObjectName(QStringLiteral("Tamanho"));
    tamanho_->setToolTip(QStringLiteral("Tamanho da letra (pontos)"));
    // Editable, so any size can be typed as well as the listed ones.
    tamanho_->setEditable(true);
    for (int t : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        tamanho_->addItem(QString::number(t));
    tamanho_->setMinimumContentsLength(3);
    formatos->addWidget(fonte_);
    formatos->addWidget(tamanho_);
    formatos->addSeparator();
    for (QAction* a : {negrito_, italico_, sublinhado_})
        formatos->addAction(a);
    formatos->addSeparator();
    for (QAction* a : {esquerda_, centro_, direita_})
        formatos->addAction(a);
    formatos->addSeparator();
    formatos->addAction(marcas_);
    formatos->addAction(accao("Diminuir_Recuo"));
    formatos->addAction(accao("Aumentar_Recuo"));

    connect(fonte_, &QFontComboBox::textActivated, this, [this](const QString& familia) {
        QTextCharFormat f;
        f.setFontFamilies(QStringList{familia});
        Aplicar_Letra(f);
    });
    // The text is read with the user's locale first and, when that fails, in the C format. A value
    // that is unreadable, below 1 point or above 1638 points is ignored.
    connect(tamanho_, &QComboBox::textActivated, this, [this](const QString& texto) {
        bool ok = false;
        const double pontos = QLocale().toDouble(texto, &ok);
        const double pontos_c = ok ? pontos : texto.toDouble(&ok);
        if (!ok || pontos_c < 1 || pontos_c > 1638) return;
        QTextCharFormat f;
        f.setFontPointSize(pontos_c);
        Aplicar_Letra(f);
    });
    // The bars follow the format at the cursor as it moves or changes.
    connect(texto_, &QTextEdit::currentCharFormatChanged, this, [this] { Mostrar_Formato(); });
    connect(texto_, &QTextEdit::cursorPositionChanged, this, [this] { Mostrar_Formato(); });
    connect(texto_, &QTextEdit::undoAvailable, accao("Anular"), &QAction::setEnabled);
    connect(texto_, &QTextEdit::copyAvailable, accao("Cortar"), &QAction::setEnabled);
    connect(texto_, &QTextEdit::copyAvailable, accao("Copiar"), &QAction::setEnabled);
    // These start disabled because the editor's signals only report changes, and a fresh document
    // has nothing to undo or copy.
    accao("Anular")->setEnabled(false);
    accao("Cortar")->setEnabled(false);
    accao("Copiar")->setEnabled(false);

    resize(900, 680);
}

void TEditor_Documento::Construir_Accoes() {
    // Creates a named action so that Accao can find it. The tool tip is the text without '&' and
    // "...", so "&Abrir..." becomes "Abrir". Each action is also added to the dialog, so its
    // shortcut works even when it sits in no visible bar.
    auto nova = [this](const char* nome, const QString& texto, const char* icone, QKeySequence tecla,
                       auto&& fazer) {
        auto* a = new QAction(Icone(icone), texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tecla);
        a->setToolTip(QString(texto).remove(u'&').remove(QStringLiteral("...")));
        connect(a, &QAction::triggered, this, fazer);
        addAction(a);
        return a;
    };
    nova("Novo", QStringLiteral("&Novo"), "document-new", QKeySequence::New, [this] { Novo(); });
    nova("Abrir", QStringLiteral("&Abrir..."), "document-open", QKeySequence::Open, [this] { Abrir(); });
    nova("Guardar", QStringLiteral("&Guardar"), "document-save", QKeySequence::Save, [this] { Guardar(); });
    nova("Guardar_Como", QStringLiteral("Guardar &como..."), "document-save-as", QKeySequence::SaveAs,
         [this] { Guardar_Como(); });
    nova("Imprimir", QStringLiteral("&Imprimir..."), "document-print", QKeySequence::Print,
         [this] { Imprimir(); });
    // Goes through the overridden reject, so unsaved changes are asked about.
    nova("Fechar", QStringLiteral("&Fechar"), "window-close", QKeySequence::Close, [this] { reject(); });
    nova("Anular", QStringLiteral("&Anular"), "edit-undo", QKeySequence::Undo, [this] { texto_->undo(); });
    nova("Cortar", QStringLiteral("Cor&tar"), "edit-cut", QKeySequence::Cut, [this] { texto_->cut(); });
    nova("Copiar", QStringLiteral("&Copiar"), "edit-copy", QKeySequence::Copy, [this] { texto_->copy(); });
    nova("Colar", QStringLiteral("Co&lar"), "edit-paste", QKeySequence::Paste, [this] { texto_->paste(); });

    // The triggered signal comes after the check state toggles, so isChecked already holds the new
    // state to apply.
    negrito_ = nova("Negrito", QStringLiteral("&Negrito"), "format-text-bold", QKeySequence::Bold, [this] {
        QTextCharFormat f;
        f.setFontWeight(negrito_->isChecked() ? QFont::Bold : QFont::Normal);
        Aplicar_Letra(f);
    });
    italico_ =
        nova("Italico", QStringLiteral("&Itálico"), "format-text-italic", QKeySequence::Italic, [this] {
            QTextCharFormat f;
            f.setFontItalic(italico_->isChecked());
            Aplicar_Letra(f);
        });
    sublinhado_ = nova("Sublinhado", QStringLiteral("&Sublinhado"), "format-text-underline",
                       QKeySequence::Underline, [this] {
                           QTextCharFormat f;
                           f.setFontUnderline(sublinhado_->isChecked());
                           Aplicar_Letra(f);
                       });
    for (QAction* a : {negrito_, italico_, sublinhado_})
        a->setCheckable(true);
    QFont f = negrito_->font();
    f.setBold(true);
    negrito_->setFont(f);
    if (negrito_->icon().isNull()) negrito_->setIconText(QStringLiteral("N"));
    if (italico_->icon().isNull()) italico_->setIconText(QStringLiteral("I"));
    if (sublinhado_->icon().isNull()) sublinhado_->setIconText(QStringLiteral("S"));

    esquerda_ = nova("Esquerda", QStringLiteral("Alinhar à &esquerda"), "format-justify-left",
                     QKeySequence(Qt::CTRL | Qt::Key_L), [this] { Alinhar(Qt::AlignLeft); });
    centro_ = nova("Centro", QStringLiteral("&Centrar"), "format-justify-center",
                   QKeySequence(Qt::CTRL | Qt::Key_E), [this] { Alinhar(Qt::AlignHCenter); });
    direita_ = nova("Direita", QStringLiteral("Alinhar à &direita"), "format-justify-right",
                    QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Alinhar(Qt::AlignRight); });
    // The group makes the three alignments exclusive: checking one unchecks the others.
    auto* grupo = new QActionGroup(this);
    for (QAction* a : {esquerda_, centro_, direita_}) {
        a->setCheckable(true);
        grupo->addAction(a);
    }
    marcas_ = nova("Marcas", QStringLiteral("&Marcas"), "format-list-unordered", QKeySequence(),
                   [this] { Alternar_Marcas(); });
    marcas_->setCheckable(true);
    nova("Diminuir_Recuo", QStringLiteral("&Diminuir recuo"), "format-indent-less", QKeySequence(),
         [this] { Recuar(-1); });
    nova("Aumentar_Recuo", QStringLiteral("&Aumentar recuo"), "format-indent-more", QKeySequence(),
         [this] { Recuar(1); });
    // Without an icon theme the tool bar shows short names.
    const std::pair<const char*, const char*> curtos[] = {{"Esquerda", "Esq."},
                                                          {"Centro", "Centro"},
                                                          {"Direita", "Dir."},
                                                          {"Diminuir_Recuo", "Recuo \u2212"},
                                                          {"Aumentar_Recuo", "Recuo +"}};
    // Only actions whose theme icon is missing get a short text, so themed icons stay as they are.
    for (const auto& [nome, curto] : curtos)
        if (QAction* a = Accao(QString::fromLatin1(nome)); a && a->icon().isNull())
            a->setIconText(QString::fromUtf8(curto));
}

QAction* TEditor_Documento::Accao(const QString& nome) const {
    return findChild<QAction*>(nome);
}

// aberto_ limits the load to the first show, so hiding and showing the dialog again does not
// reload the file over any edits.
void TEditor_Documento::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aberto_) {
        aberto_ = true;
        if (!a_abrir_.isEmpty()) Abrir_Ficheiro(a_abrir_);
        texto_->setFocus();
    }
}

bool TEditor_Documento::Abrir_Ficheiro(const QString& caminho) {
    std::ifstream f(Caminho_De(caminho), std::ios::binary);
    if (!f) {
        Mostrar_Erro(QStringLiteral("Não foi possível abrir o ficheiro ") + caminho + QStringLiteral("."));
        return false;
    }
    std::string bytes;
    bytes.reserve(4096);
    char bloco[65536];
    // The file is read in 64 KiB blocks. The gcount test keeps the last, partial block, and the
    // read stops as soon as the total passes rtf::Maximo_Bytes.
    while (f.read(bloco, sizeof bloco) || f.gcount() > 0) {
        bytes.append(bloco, static_cast<std::size_t>(f.gcount()));
        if (bytes.size() > rtf::Maximo_Bytes) {
            Mostrar_Erro(QStringLiteral("O ficheiro ") + caminho +
                         QStringLiteral(" é grande demais para o editor."));
            return false;
        }
    }
    QStringList nao_guardado;
    // Bytes that look like RTF are parsed as RTF; anything else is loaded as plain text.
    if (rtf::Parece_Rtf(bytes)) {
        const Resultado r = rtf::Ler_Rtf_Qt(bytes, *texto_->document());
        if (!r) {
            Mostrar_Erro(caminho + QStringLiteral(":\n") + Qs(r.Texto()));
            return false;
        }
        // The formatting this editor cannot keep is remembered, so Guardar_Em can warn about it
        // before an RTF save.
        for (const std::string& perdida : rtf::Formatacao_Nao_Guardada(bytes))
            nao_guardado << Qs(perdida);
    } else {
        rtf::Ler_Texto_Qt(bytes, *texto_->document());
    }
    // The path and the list change only after a successful read, so a failed open keeps the old
    // file name.
    nao_guardado_ = nao_guardado;
    caminho_ = caminho;
    // The load itself cannot be undone, and the freshly read document does not count as changed.
    texto_->document()->clearUndoRedoStacks();
    texto_->document()->setModified(false);
    texto_->moveCursor(QTextCursor::Start);
    Mostrar_Formato();
    return true;
}

bool TEditor_Documento::Guardar() {
    // A document with no file yet goes to Save As.
    if (caminho_.isEmpty()) return Guardar_Como();
    return Guardar_Em(caminho_);
}

bool TEditor_Documento::Guardar_Em(const QString& caminho) {
    // The warning only applies to an RTF save. A plain-text save is written without this question.
    if (!nao_guardado_.isEmpty() && !E_Texto_Simples(caminho)) {
        const int r =
            Dialogo(windowTitle(),
                    QStringLiteral("O documento tem formatação que não será guardada: ") +
                        nao_guardado_.join(QStringLiteral(", ")) + QStringLiteral(". Guardar mesmo assim?"),
                    QStringLiteral("BSIM_NAO"), QStringLiteral("TConfirmacao"), this);
        if (r != Resultado_Sim) return false;
    }
    // The format written follows the suffix of the target file, not the format it was read from.
    const std::string bytes = E_Texto_Simples(caminho) ? rtf::Escrever_Texto_Qt(*texto_->document())
                                                       : rtf::Escrever_Rtf_Qt(*texto_->document());
    const Resultado r = Gravar_Registo_Fixo(Caminho_De(caminho), bytes.data(), bytes.size());
    if (!r) {
        // A failed write without a message shows no box and simply returns false.
        if (r.Tem_Mensagem()) Mostrar_Erro(Qs(r.Texto()));
        return false;
    }
    caminho_ = caminho;
    nao_guardado_.clear(); // the file now holds what the editor keeps
    texto_->document()->setModified(false);
    return true;
}

bool TEditor_Documento::Guardar_Como() {
    // The dialog starts on the current format's filter. A name given without a suffix gets one
    // from the chosen filter, so "carta" with the text filter becomes "carta.txt".
    QString filtro = E_Texto_Simples(caminho_) ? Filtro_Txt : Filtro_Rtf;
    QString nome = QFileDialog::getSaveFileName(this, QStringLiteral("Guardar documento como"), caminho_,
                                                Filtro_Rtf + QStringLiteral(";;") + Filtro_Txt, &filtro);
    if (nome.isEmpty()) return false;
    if (QFileInfo(nome).suffix().isEmpty())
        nome += filtro == Filtro_Txt ? QStringLiteral(".txt") : QStringLiteral(".rtf");
    return Guardar_Em(nome);
}

// Returns true when the document may be dropped. Yes saves and returns the save's result, so a
// cancelled Save As keeps the document. No drops the changes. Cancel, or closing the question,
// returns false.
bool TEditor_Documento::Pode_Descartar() {
    if (!texto_->document()->isModified()) return true;
    const QString nome =
        caminho_.isEmpty() ? QStringLiteral("o documento novo") : QFileInfo(caminho_).fileName();
    const int r =
        Dialogo(windowTitle(), QStringLiteral("Guardar as alterações a ") + nome + QStringLiteral("?"),
                QStringLiteral("BSIM_NAO_CANCELAR"), QStringLiteral("TConfirmacao"), this);
    if (r == Resultado_Sim) return Guardar();
    return r == Resultado_Nao;
}

// Escape, the close button and the Fechar action all reach this, so none of them can lose unsaved
// changes without the question.
void TEditor_Documento::reject() {
    if (Pode_Descartar()) QDialog::reject();
}

void TEditor_Documento::Novo() {
    if (!Pode_Descartar()) return;
    // The text is replaced by an empty document. The path is cleared so the next save asks for a
    // name.
    rtf::Para_Qt(rtf::Documento{}, *texto_->document());
    texto_->document()->clearUndoRedoStacks();
    caminho_.clear();
    nao_guardado_.clear();
    Mostrar_Formato();
}

void TEditor_Documento::Abrir() {
    if (!Pode_Descartar()) return;
    QString filtro = Filtro_Rtf;
    // The open dialog starts at the current file and always offers the RTF filter first.
    const QString nome =
        QFileDialog::getOpenFileName(this, QStringLiteral("Abrir documento"), caminho_,
                                     Filtro_Rtf + QStringLiteral(";;") + Filtro_Txt, &filtro);
    if (!nome.isEmpty()) Abrir_Ficheiro(nome);
}

// The whole document is printed at high resolution, with no page range or selection.
void TEditor_Documento::Imprimir() {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(windowTitle());
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir documento"));
    if (dialogo.exec() == QDialog::Accepted) texto_->document()->print(&impressora);
}

void TEditor_Documento::Aplicar_Letra(const QTextCharFormat& f) {
    QTextCursor c = texto_->textCursor();
    // With no selection, the word under the cursor gets the format. mergeCurrentCharFormat also
    // makes the text typed next use it.
    if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(f);
    texto_->mergeCurrentCharFormat(f);
    // Focus goes back to the text after a choice in a combo box.
    texto_->setFocus();
}

void TEditor_Documento::Alinhar(Qt::Alignment a) {
    QTextBlockFormat f;
    f.setAlignment(a);
    // Applies to every paragraph the cursor or selection touches.
    texto_->textCursor().mergeBlockFormat(f);
    Mostrar_Formato();
}

void TEditor_Documento::Alternar_Marcas() {
    QTextCursor c = texto_->textCursor();
    // One edit block, so the whole change is undone in a single step.
    c.beginEditBlock();
    if (c.currentList() != nullptr) {
        // Every paragraph of the selection leaves its list.
        const int fim = c.selectionEnd();
        // The loop walks the blocks from the selection's start up to the block that holds its end,
        // taking each out of whatever list it is in.
        for (QTextBlock b = texto_->document()->findBlock(c.selectionStart());
             b.isValid() && b.position() <= fim; b = b.next())
            if (QTextList* l = b.textList()) l->remove(b);
    } else {
        // The bullet hangs left of the text: the paragraph gets room for it.
        if (c.blockFormat().leftMargin() < Recuo_Passo) {
            QTextBlockFormat f;
            f.setLeftMargin(Recuo_Passo);
            f.setTextIndent(0);
            c.mergeBlockFormat(f);
        }
        QTextListFormat f;
        f.setStyle(QTextListFormat::ListDisc);
        f.setIndent(0);
        c.createList(f);
    }
    c.endEditBlock();
    Mostrar_Formato();
}

void TEditor_Documento::Recuar(int sentido) {
    const double esquerda = regua_->Esquerda();
    // The indent snaps to whole steps before moving. For example, a left margin of 50 is
    // round(1.32) = 1 step, so +1 gives 2 steps, about 75.7. Below zero it is clamped, so -1 at 0
    // stays 0.
    const double novo = std::max(0.0, (std::round(esquerda / Recuo_Passo) + sentido) * Recuo_Passo);
    regua_->Definir_Recuos(novo, regua_->Primeira_Linha(), regua_->Direita());
}

void TEditor_Documento::Mostrar_Formato() {
    const QTextCharFormat f = texto_->currentCharFormat();
    const QStringList familias = f.fontFamilies().toStringList();
    // The signal blockers stop the combo box updates from sending textActivated back and
    // reapplying the format.
    const QSignalBlocker b1(fonte_), b2(tamanho_);
    // The document's default font fills in when the character format names no family or size.
    fonte_->setCurrentFont(
        QFont(familias.isEmpty() ? texto_->document()->defaultFont().family() : familias.front()));
    const double pontos =
        f.fontPointSize() > 0 ? f.fontPointSize() : texto_->document()->defaultFont().pointSizeF();
    tamanho_->setEditText(QString::number(pontos));
    // Any weight from DemiBold up shows as bold.
    negrito_->setChecked(f.fontWeight() >= QFont::DemiBold);
    italico_->setChecked(f.fontItalic());
    sublinhado_->setChecked(f.fontUnderline());
    const Qt::Alignment a = texto_->alignment() & Qt::AlignHorizontal_Mask;
    (a & Qt::AlignHCenter ? centro_ : (a & Qt::AlignRight) ? direita_ : esquerda_)->setChecked(true);
    marcas_->setChecked(texto_->textCursor().currentList() != nullptr);
    // The ruler is repainted so it shows the current paragraph's indents.
    regua_->update();
}

void TEditor_Documento::Mostrar_Erro(const QString& mensagem) {
    Dialogo(windowTitle(), mensagem, QString(), QStringLiteral("TErro"), this);
}

} // namespace orvalis
