/*
 * Measures text against a 1×1 image set to 1200 dots per inch, so the metrics do not depend on a
 * screen or printer, and converts the results to millimetres. The metrics for each font
 * description are built once and cached. quebra and corta both rely on largura.
 */
#include "report/MedidorTexto.h"

#include "report/MapaFontes.h"

namespace ensino {

namespace {
constexpr double kPontosPorPolegada = 1200.0;
constexpr double kMmPorPolegada = 25.4;
} // namespace

MedidorTexto::MedidorTexto() : m_referencia(1, 1, QImage::Format_RGB32)
{
    // 1200 / 25.4 × 1000 gives about 47244 dots per metre, which the image reports as a logical
    // dpi of about 1200 for emMm.
    const int pontosPorMetro = qRound(kPontosPorPolegada / kMmPorPolegada * 1000.0);
    m_referencia.setDotsPerMeterX(pontosPorMetro);
    m_referencia.setDotsPerMeterY(pontosPorMetro);
}

const QFontMetricsF &MedidorTexto::metricas(const Fonte &fonte)
{
    // The key holds every field that changes the metrics, so fonts that differ only in italics get
    // separate entries.
    const QString chave = QStringLiteral("%1|%2|%3|%4")
                              .arg(fonte.familia)
                              .arg(fonte.pontos)
                              .arg(fonte.negrito)
                              .arg(fonte.italico);
    auto it = m_metricas.find(chave);
    if (it == m_metricas.end())
        it = m_metricas.insert(chave, QFontMetricsF(MapaFontes::fonte(fonte), &m_referencia));
    return *it;
}

double MedidorTexto::emMm(double pixels) const
{
    return pixels / m_referencia.logicalDpiX() * kMmPorPolegada;
}

double MedidorTexto::largura(const Fonte &fonte, const QString &texto)
{
    return emMm(metricas(fonte).horizontalAdvance(texto));
}

double MedidorTexto::alturaLinha(const Fonte &fonte)
{
    return emMm(metricas(fonte).lineSpacing());
}

QString MedidorTexto::corta(const Fonte &fonte, const QString &texto, double largura)
{
    int n = int(texto.size());
    // Drops one character at a time from the end until the rest fits. If nothing fits, the result
    // is empty.
    while (n > 0 && this->largura(fonte, texto.left(n)) > largura)
        --n;
    return texto.left(n);
}

QStringList MedidorTexto::quebra(const Fonte &fonte, const QString &texto, double largura)
{
    QStringList linhas;
    for (const QString &paragrafo : texto.split(QLatin1Char('\n'))) {
        QString linha;
        for (const QString &palavra : paragrafo.split(QLatin1Char(' '))) {
            const QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
            if (this->largura(fonte, tentativa) <= largura) {
                linha = tentativa;
                continue;
            }
            if (!linha.isEmpty())
                linhas.append(linha);
            linha = palavra;
            // A word wider than the line is cut into pieces that fit. At least one character goes
            // out each round, so a single over-wide character cannot loop. The last piece stays
            // open for the following words.
            while (linha.size() > 1 && this->largura(fonte, linha) > largura) {
                const QString cabe = corta(fonte, linha, largura);
                const int n = qMax(1, int(cabe.size()));
                linhas.append(linha.left(n));
                linha = linha.mid(n);
            }
        }
        // The last line of each paragraph is kept even when empty, so blank lines in the text
        // survive.
        linhas.append(linha);
    }
    return linhas;
}

} // namespace ensino
