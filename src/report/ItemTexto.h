#pragma once
// Base of the items that print a text: font, alignment and how a text that does not fit is
// treated. A left-aligned text wider than its box is cut at the box (as the layouts were drawn);
// right-aligned and centred texts (amounts) are never cut. With line breaking on, the text is
// broken at blanks into lines of the box width and the item grows downwards.
#include "report/Alinhamento.h"
#include "report/Fonte.h"
#include "report/Item.h"

#include <QVariant>

namespace ensino {

class ItemTexto : public Item {
public:
    ItemTexto(const QRectF &caixa, const Fonte &fonte, Alinhamento alinhamento);

    const Fonte &fonte() const { return m_estado.fonte; }
    void defineFonte(const Fonte &fonte) { m_estado.fonte = fonte; }
    void defineNegrito(bool negrito) { m_estado.fonte.negrito = negrito; }
    Alinhamento alinhamento() const { return m_alinhamento; }

    void defineQuebraLinhas(bool sim) { m_quebraLinhas = sim; }
    // A value equal to the one this item printed last prints as an empty text.
    void defineSuprimeRepetidos(bool sim) { m_suprimeRepetidos = sim; }

    // The text for the current row.
    virtual QString textoAtual(const Contexto &contexto) const = 0;
    // The same as a value: a field's value or a sum where the item prints one, else the text.
    virtual QVariant valorAtual(const Contexto &contexto) const { return textoAtual(contexto); }
    // The display format the value prints with (empty: none).
    virtual QString formatoDoValor() const { return {}; }
    // What the item prints for the current row: textoAtual, or an empty text for a repeated value
    // when repeats are suppressed (the item then remembers it as printed).
    QString textoImpresso(const Contexto &contexto);
    // Where the amount printed for the current row came from; none for a caption.
    virtual OrigemPtr origemAtual(const Contexto &) const { return nullptr; }

    Bloco gera(const Contexto &contexto) override;
    bool cresce() const override { return m_quebraLinhas; }

protected:
    // "%1" and "%2" of the text stand for the page number and the page count.
    virtual bool numeracao() const { return false; }

private:
    Alinhamento m_alinhamento;
    bool m_quebraLinhas = false;
    bool m_suprimeRepetidos = false;
};

} // namespace ensino
