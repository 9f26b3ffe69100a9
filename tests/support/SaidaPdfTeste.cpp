#include "support/SaidaPdfTeste.h"

#include "host/FbConexao.h"
#include "report/Relatorio.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>

namespace ensino::teste {

void SaidaPdfTeste::imprime(Relatorio &relatorio)
{
    const RelatorioPreparado p = relatorio.prepara();
    p.gravaPdf(m_caminho);
    paginas = p.paginas();
    descricao = p.descreve();
    ++vezes;
}

QString textoDoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList paginasDoPdf(const QString &pdf)
{
    QStringList paginas = textoDoPdf(pdf).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

void cadastraEntidade(fb::Conexao &c)
{
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    c.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, ENDERE, MEXER, EMPRESA) VALUES "
                             "('12.345.678/0001-90', 'PREFEITURA MUNICIPAL DE SÃO TESTE', 'Praça da Matriz, 1', "
                             "'2022', 1)"));
    c.executa(QStringLiteral("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')"), {png});
}

} // namespace ensino::teste
