/*
 * Turns the item's current text into one text primitive per printed line, after suppressing
 * repeats, and reports the height used.
 */
#include "report/ItemTexto.h"

#include "report/Contexto.h"
#include "report/MedidorTexto.h"

#include <algorithm>

namespace ensino {

ItemTexto::ItemTexto(const QRectF &caixa, const Fonte &fonte, Alinhamento alinhamento)
    : Item(caixa), m_alinhamento(alinhamento)
{
    m_estado.fonte = fonte;
}

QString ItemTexto::textoImpresso(const Contexto &contexto)
{
    const QString texto = textoAtual(contexto);
    if (!m_suprimeRepetidos)
        return texto;
    // imprimiu makes the first call always print. After that, a text equal to the last one printed
    // comes back empty, and the remembered text stays as it was.
    if (m_estado.imprimiu && texto == m_estado.ultimoImpresso)
        return {};
    m_estado.ultimoImpresso = texto;
    m_estado.imprimiu = true;
    return texto;
}

Bloco ItemTexto::gera(const Contexto &contexto)
{
    Bloco bloco;
    bloco.altura = m_caixa.height();
    QString texto = textoImpresso(contexto);
    // An empty text draws nothing but still takes the box's height.
    if (texto.isEmpty())
        return bloco;

    MedidorTexto &medidor = contexto.medidor();
    QStringList linhas;
    if (m_quebraLinhas) {
        linhas = medidor.quebra(fonte(), texto, m_caixa.width());
    } else {
        // Without line breaking the text stays on one line, so newlines become blanks.
        texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Only left-aligned texts are cut. A numbering text still holds %1 and %2 at this point,
        // so it is left whole.
        if (m_alinhamento == Alinhamento::Esquerda && !numeracao())
            texto = medidor.corta(fonte(), texto, m_caixa.width());
        linhas.append(texto);
    }
    // Each broken line is one font line high; a single line fills the box's height.
    const double alturaLinha = m_quebraLinhas ? medidor.alturaLinha(fonte()) : m_caixa.height();
    const OrigemPtr origem = origemAtual(contexto);
    for (int i = 0; i < linhas.size(); ++i) {
        Primitiva p;
        p.tipo = Primitiva::Tipo::Texto;
        p.retangulo = QRectF(m_caixa.left(), m_caixa.top() + i * alturaLinha, m_caixa.width(), alturaLinha);
        p.texto = linhas[i];
        p.fonte = fonte();
        p.alinhamento = m_alinhamento;
        p.numeracao = numeracao();
        p.origem = origem;
        bloco.primitivas.append(p);
    }
    if (m_quebraLinhas)
        bloco.altura = std::max(m_caixa.height(), linhas.size() * alturaLinha);
    return bloco;
}

} // namespace ensino
