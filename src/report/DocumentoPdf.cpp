/*
 * Draws the parts into one PDF held in memory, in the order acrescenta added them, then adds the
 * bookmarks and passes the bytes to the output target. A running page count carries across parts,
 * so each part's pages follow the previous one's and each bookmark gets its page number.
 */
#include "report/DocumentoPdf.h"

#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"
#include "base/Erro.h"
#include "report/MarcadoresPdf.h"
#include "report/RelatorioPreparado.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace ensino {

namespace {

QPageLayout folhaA4(const QSizeF &tamanho)
{
    // The sheet is landscape when the prepared page is wider than tall, with no margins, so
    // drawing starts at the paper's corner.
    return QPageLayout(QPageSize(QPageSize::A4),
                       tamanho.width() > tamanho.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

void DocumentoPdf::acrescenta(const RelatorioPreparado &relatorio, const QString &marcador)
{
    m_partes.append({&relatorio, marcador});
}

int DocumentoPdf::paginas() const
{
    int total = 0;
    for (const Parte &p : m_partes)
        total += p.relatorio->paginas();
    return total;
}

void DocumentoPdf::grava(AlvoSaida &alvo) const
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    QVector<MarcadorPdf> marcadores;
    {
        // The writer lives in an inner scope, so it is destroyed before the buffer's bytes are
        // read.
        QPdfWriter pdf(&memoria);
        pdf.setResolution(1200);
        pdf.setTitle(m_titulo);
        pdf.setCreator(QStringLiteral("Ensino"));
        const PaginaPreparada *primeira = nullptr;
        // The first layout is set before the painter begins. Parts with no pages are skipped; with
        // no pages at all the sheet is 210 by 297 mm, which is portrait.
        for (const Parte &p : m_partes)
            if (!primeira && p.relatorio->paginas() > 0)
                primeira = &p.relatorio->pagina(0);
        pdf.setPageLayout(folhaA4(primeira ? primeira->tamanho : QSizeF(210, 297)));
        QPainter pintor;
        if (!pintor.begin(&pdf))
            throw Erro(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(caminhoLegivel(alvo.destino())));
        int pagina = 0;
        for (const Parte &p : m_partes) {
            // The bookmark takes the running count before the part's pages, which is its first
            // page. A part with no pages gets no bookmark.
            if (!p.marcador.isEmpty() && p.relatorio->paginas() > 0)
                marcadores.append({p.marcador, pagina});
            for (int i = 0; i < p.relatorio->paginas(); ++i, ++pagina) {
                // The first page uses the layout set before begin; each later page sets its own
                // orientation before newPage, so a landscape part can follow a portrait one.
                if (pagina > 0) {
                    pdf.setPageLayout(folhaA4(p.relatorio->pagina(i).tamanho));
                    pdf.newPage();
                }
                p.relatorio->desenha(i, pintor);
            }
        }
        if (!pintor.end())
            throw Erro(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(caminhoLegivel(alvo.destino())));
    }
    alvo.grava(acrescentaMarcadores(memoria.data(), marcadores));
}

} // namespace ensino
