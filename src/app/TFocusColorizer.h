#pragma once
// Colours the control that holds the focus: when the focus moves, the control that had it gets its
// own colour and font back, and the new one, if it is of a kind in the kind set, takes the
// colorizer's colour (and font, when font change is on) while it keeps the focus.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ensino {

class TFocusColorizer : public QObject {
    Q_OBJECT
public:
    // Kind bits.
    enum Tipo {
        Edit = 1,      // line edits (not memos nor rich edits)
        Memo = 2,      // plain-text edits
        ComboBox = 4,
        ListBox = 8,   // list boxes
        RichEdit = 16, // rich-text edits
        TreeView = 32, // trees (rows with a root decoration)
        ListView = 64, // report-style lists and tables
    };
    static constexpr int TiposPadrao = Edit | Memo | ComboBox | ListBox | RichEdit; // 31
    static inline const QColor VerdeDinheiro{0xC0, 0xDC, 0xC0};                    // clMoneyGreen

    // `dono`: the form whose font is the default font. Listens to the application's focus changes.
    explicit TFocusColorizer(QWidget *dono);
    ~TFocusColorizer() override;

    bool mudaCor = true;
    bool mudaFonte = true;
    QColor cor{0xFF, 0xFF, 0xE1}; // clInfoBk
    QFont fonte;
    int tipos = TiposPadrao;
    QStringList classesEspeciais;              // other controls that qualify, by class name
    int tagIgnorada = 0;                       // a control whose "tag" property equals it is skipped
    std::function<bool(QWidget *)> permiteMudanca; // may veto a control

    QWidget *colorido() const { return m_colorido; }
    bool qualifica(QWidget *controle) const;

private:
    void focoMudou(QWidget *novo);
    void devolve();

    QPointer<QWidget> m_colorido;
    QPalette m_paletaSalva;
    bool m_tinhaPaleta = false;
    QFont m_fonteSalva;
    bool m_tinhaFonte = false;
};

} // namespace ensino
