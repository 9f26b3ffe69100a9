/*
 * Follows the application's focus changes. On each change, devolve first gives the previously
 * coloured widget back its saved palette and font. Then focoMudou checks the new widget against
 * the kind bits, the class names, the ignored tag and the veto callback. Only if it passes are its
 * palette and font saved and the colour and font applied. At most one widget is coloured at a
 * time, and a QPointer tracks it so that a destroyed widget is never touched.
 */
#include "app/TFocusColorizer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace ensino {

// The owner's font, or the application font when there is no owner, is used when font change is
// on.
TFocusColorizer::TFocusColorizer(QWidget *dono) : QObject(dono), fonte(dono ? dono->font() : QApplication::font())
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *novo) { focoMudou(novo); });
}

TFocusColorizer::~TFocusColorizer()
{
    devolve();
}

bool TFocusColorizer::qualifica(QWidget *c) const
{
    // A widget of none of the listed classes keeps tipo 0, so only classesEspeciais can qualify
    // it. A QTreeView without root decoration counts as ListView (64). With TiposPadrao (31), 64 &
    // 31 is 0, so such a tree does not qualify by kind.
    int tipo = 0;
    if (qobject_cast<QLineEdit *>(c))
        tipo = Edit;
    else if (qobject_cast<QPlainTextEdit *>(c))
        tipo = Memo;
    else if (qobject_cast<QComboBox *>(c))
        tipo = ComboBox;
    else if (qobject_cast<QListView *>(c))
        tipo = ListBox;
    else if (qobject_cast<QTextEdit *>(c))
        tipo = RichEdit;
    else if (auto *arvore = qobject_cast<QTreeView *>(c))
        tipo = arvore->rootIsDecorated() ? TreeView : ListView;
    else if (qobject_cast<QTableView *>(c))
        tipo = ListView;
    if (tipo & tipos)
        return true;
    return classesEspeciais.contains(QString::fromLatin1(c->metaObject()->className()));
}

void TFocusColorizer::devolve()
{
    if (!m_colorido)
        return;
    QWidget *c = m_colorido;
    // The pointer is cleared before the widget is touched, so a second call does nothing.
    m_colorido = nullptr;
    // When the widget had no palette of its own, an empty QPalette makes it inherit again instead
    // of pinning the saved copy; the font is handled the same way.
    c->setPalette(m_tinhaPaleta ? m_paletaSalva : QPalette());
    c->setFont(m_tinhaFonte ? m_fonteSalva : QFont());
    c->update();
}

void TFocusColorizer::focoMudou(QWidget *novo)
{
    devolve();
    if (!novo || !qualifica(novo) || (!mudaCor && !mudaFonte))
        return;
    // A tagIgnorada of 0 turns the tag check off.
    if (tagIgnorada != 0 && novo->property("tag").toInt() == tagIgnorada)
        return;
    if (permiteMudanca && !permiteMudanca(novo))
        return;

    m_colorido = novo;
    // The palette and font are saved before they change, so devolve can restore them exactly.
    m_tinhaPaleta = novo->testAttribute(Qt::WA_SetPalette);
    m_paletaSalva = novo->palette();
    m_tinhaFonte = novo->testAttribute(Qt::WA_SetFont);
    m_fonteSalva = novo->font();
    if (mudaCor) {
        QPalette p = novo->palette();
        p.setColor(QPalette::Base, cor);
        p.setColor(QPalette::Button, cor);
        novo->setPalette(p);
    }
    if (mudaFonte)
        novo->setFont(fonte);
    novo->update();
}

} // namespace ensino
