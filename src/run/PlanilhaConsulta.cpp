/*
 * Writes a query result as a semicolon-separated CSV file. It starts with a header of the column
 * names, then adds one line per result row. The date and the amount are formatted in Brazilian
 * style, and every other cell is guarded against formulas and quoted when needed. The whole file
 * is written through QSaveFile, so a failed write leaves any earlier file at that path as it was.
 */
#include "run/PlanilhaConsulta.h"

#include "host/Erro.h"
#include "host/FormatoBrasil.h"

#include <QSaveFile>
#include <QStringList>

namespace ensino {

namespace {

QString celula(QString texto, QChar separador)
{
    // A cell is quoted when it holds the separator, a quote or a line break, and its quotes are
    // doubled. For example, a;"b becomes "a;""b".
    if (texto.contains(separador) || texto.contains(QLatin1Char('"')) || texto.contains(QLatin1Char('\n'))
        || texto.contains(QLatin1Char('\r')))
        texto = QLatin1Char('"') + texto.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return texto;
}

QString textoSemFormula(const QString &texto)
{
    static const QString inicioDeFormula = QStringLiteral("=+-@");
    // A text starting with =, +, - or @ gets a leading apostrophe, so that a spreadsheet reads it
    // as text. For example, -5 becomes '-5.
    return !texto.isEmpty() && inicioDeFormula.contains(texto.front()) ? QLatin1Char('\'') + texto : texto;
}

} // namespace

QString cabecalhoPlanilha(QChar separador)
{
    QStringList nomes;
    for (int c = 0; c < ColunasConsulta; ++c)
        nomes << nomeColuna(c);
    return nomes.join(separador);
}

QString linhaPlanilha(const LinhaConsulta &linha, QChar separador)
{
    QStringList celulas;
    for (int c = 0; c < ColunasConsulta; ++c) {
        // DATAE and EMPENHADO are formatted from their typed values, and they bypass the formula
        // guard and the quoting.
        if (c == DATAE)
            celulas << brasil::data(linha.datae);
        else if (c == EMPENHADO)
            celulas << brasil::centavos(linha.empenhado, false);
        else
            celulas << celula(textoSemFormula(linha.texto(c)), separador);
    }
    return celulas.join(separador);
}

void gravaCsvConsulta(const ResultadoConsulta &resultado, const QString &caminho)
{
    const QChar separador = QLatin1Char(';');
    const QString fim = QStringLiteral("\r\n");
    QString texto = cabecalhoPlanilha(separador) + fim;
    for (const LinhaConsulta &l : resultado.linhas)
        texto += linhaPlanilha(l, separador) + fim;
    // The prefix bytes are the UTF-8 byte order mark, which lets spreadsheet programs detect the
    // encoding.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    QSaveFile f(caminho);
    // commit replaces the target only after every byte has been written. Any failing step throws
    // with the file's error text.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, f.errorString()));
}

} // namespace ensino
