/*
 * Builds the XMLFORFILES store on one open connection: `le` and `grava` read and upsert a row by
 * name, and the two public calls pass a loose file on disk through it. LOAD_XML_DB imports the
 * loose file first (checked as a packet, upserted, then moved aside) and only then reads the row,
 * so a valid loose copy wins over what was stored. SAVE_XML_DB writes the set and then moves aside
 * any loose copy, so it is not imported over the new content on the next load. When a rename
 * fails, `poeDeLado` keeps the content under the "_IMPORTADO_" name as a marker that
 * `importaArquivoSolto` compares against.
 */
#include "suite/ArmazemXml.h"

#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/FbErro.h"
#include "packets/PacoteXml.h"
#include "files/MensagensArquivo.h"
#include "files/MudaNome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ensino {

namespace {

const QString kPrefixoImportado = QStringLiteral("_IMPORTADO_");
constexpr int kUltimoNumero = 99; // "_IMPORTADO_2_" ... "_IMPORTADO_99_"

// The first free moved-aside name in the loose file's folder; empty when every one is taken.
QString nomeLivre(const QFileInfo &solto)
{
    const QDir pasta = solto.absoluteDir();
    QString destino = pasta.filePath(kPrefixoImportado + solto.fileName());
    // For A.XML the names tried are _IMPORTADO_A.XML, then _IMPORTADO_2_A.XML up to
    // _IMPORTADO_99_A.XML, 99 in all. When the 99th also exists, n reaches 100 and the empty
    // result is returned.
    for (int n = 2; QFileInfo::exists(destino); ++n) {
        if (n > kUltimoNumero)
            return {};
        destino = pasta.filePath(kPrefixoImportado + QString::number(n) + QLatin1Char('_') + solto.fileName());
    }
    return destino;
}

} // namespace

ArmazemXml::ArmazemXml(fb::Conexao &conexao, Aviso aviso) : m_conexao(conexao), m_aviso(std::move(aviso)) {}

void ArmazemXml::avisa(const QString &texto) const
{
    if (m_aviso)
        m_aviso(texto);
}

QString ArmazemXml::nomeGuardado(const QString &caminho)
{
    // Only the last path component, upper-cased: "dados/Assinatura.xml" becomes "ASSINATURA.XML",
    // so the same file name in two folders shares one row.
    return QFileInfo(caminho).fileName().toUpper();
}

std::optional<QByteArray> ArmazemXml::le(const QString &nome)
{
    // the size first: a stored file larger than any packet is not read into memory
    auto tamanho = m_conexao.consulta(
        QStringLiteral("select OCTET_LENGTH(ARQUIVO) AS TAMANHO from XMLFORFILES where NOMEARQUIVO = ?"), {nome});
    if (!tamanho.proxima())
        return std::nullopt;
    // When this raises ErroPacote, LOAD_XML_DB catches it and raises it again with the file's
    // name.
    exigeTamanhoDePacote(tamanho.valor(QStringLiteral("TAMANHO")).toLongLong());
    auto q = m_conexao.consulta(QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO = ?"), {nome});
    // The row is looked up again for its content, so its absence here is also answered with
    // nullopt.
    if (!q.proxima())
        return std::nullopt;
    return q.valor(QStringLiteral("ARQUIVO")).toByteArray();
}

void ArmazemXml::grava(const QString &nome, const QByteArray &conteudo)
{
    try {
        // MATCHING (NOMEARQUIVO) keys the row by name, so writing a name twice replaces its
        // content and does not add a second row.
        m_conexao.executa(QStringLiteral("UPDATE OR INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?) "
                                         "MATCHING (NOMEARQUIVO)"),
                          {nome, conteudo});
    } catch (const fb::ErroBanco &e) {
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\" no banco de dados (tabela XMLFORFILES); "
                                  "nada foi alterado.\n%2")
                       .arg(nome, e.mensagem()));
    }
}

void ArmazemXml::SAVE_XML_DB(const PacoteDados &conjunto, const QString &caminho)
{
    // An empty set writes nothing, and any loose copy is then left in place too.
    if (conjunto.vazio())
        return;
    grava(nomeGuardado(caminho), escrevePacoteXml(conjunto));
    QFile solto(caminho);
    // The loose file is read only to hand its bytes to `poeDeLado`, which needs them when it
    // cannot rename; a loose file that cannot be opened stays where it is.
    if (QFileInfo(caminho).isFile() && solto.open(QIODevice::ReadOnly))
        poeDeLado(caminho, solto.readAll());
}

void ArmazemXml::LOAD_XML_DB(PacoteDados &conjunto, const QString &caminho)
{
    // The import comes before the read, so a valid loose copy is what `le` returns below.
    importaArquivoSolto(caminho);
    const QString nome = nomeGuardado(caminho);
    try {
        const std::optional<QByteArray> guardado = le(nome);
        if (!guardado)
            return;
        // The set is assigned only after `lePacoteXml` succeeds, so with a bad packet the caller's
        // set keeps its contents.
        conjunto = lePacoteXml(*guardado);
    } catch (const ErroPacote &e) {
        throw ErroPacote(QStringLiteral("O arquivo \"%1\" gravado no banco de dados (tabela XMLFORFILES) não pôde ser "
                                        "lido e não foi alterado.\n%2")
                             .arg(nome, e.mensagem()));
    }
}

void ArmazemXml::importaArquivoSolto(const QString &caminho)
{
    if (!QFileInfo(caminho).isFile())
        return;
    QFile solto(caminho);
    QByteArray conteudo;
    try {
        exigeTamanhoDePacote(solto.size()); // not read into memory when larger than any packet
    } catch (const ErroPacote &e) {
        avisa(QStringLiteral("O arquivo \"%1\" não foi importado para o banco de dados.\n%2").arg(caminho, e.mensagem()));
        return;
    }
    if (solto.open(QIODevice::ReadOnly))
        conteudo = solto.readAll();
    // A failed open leaves `conteudo` empty and sets the error, so open and read failures both
    // take this warning path.
    if (solto.error() != QFileDevice::NoError) {
        avisa(QStringLiteral("O arquivo \"%1\" não pôde ser lido (%2) e não foi importado para o banco de dados.")
                  .arg(caminho, solto.errorString()));
        return;
    }
    solto.close();
    // When no marker row exists, `le` gives nullopt, which never equals the bytes, so the import
    // goes on. When the marker matches, the store is not overwritten again and only the move aside
    // is retried.
    if (le(kPrefixoImportado + nomeGuardado(caminho)) == conteudo) { // imported before, but it stayed in place
        poeDeLado(caminho, conteudo);
        return;
    }
    try {
        // Parsed only as a check: a file that does not read as a packet never replaces the stored
        // copy.
        lePacoteXml(conteudo);
    } catch (const ErroPacote &e) {
        avisa(QStringLiteral("O arquivo \"%1\" não foi importado para o banco de dados: ele não pôde ser lido. A cópia "
                             "gravada no banco de dados não foi alterada; corrija ou retire o arquivo da pasta.\n%2")
                  .arg(caminho, e.mensagem()));
        return;
    }
    // Stored before the move aside, so when the rename then fails the content is already in the
    // store, and `poeDeLado` adds the marker.
    grava(nomeGuardado(caminho), conteudo);
    poeDeLado(caminho, conteudo);
}

void ArmazemXml::poeDeLado(const QString &caminho, const QByteArray &conteudo)
{
    const QFileInfo info(caminho);
    const QString destino = nomeLivre(info);
    // An error of 0 means the rename succeeded; with no free name, no rename is tried.
    const int erro = destino.isEmpty() ? 0 : mudaNomeSemSubstituir(caminho, destino);
    if (!destino.isEmpty() && erro == 0)
        return;
    const QString lembrado = kPrefixoImportado + nomeGuardado(caminho);
    // A missing marker row gives nullopt here, so the first failure for a given content always
    // writes the marker and warns.
    if (le(lembrado) == conteudo) // kept and reported before
        return;
    grava(lembrado, conteudo);
    // Example: with all 99 names taken for A.XML, the reason names "_IMPORTADO_A.XML" to
    // "_IMPORTADO_99_A.XML".
    const QString motivo = destino.isEmpty()
                               ? QStringLiteral("já existem os nomes \"%1\" a \"%2\"")
                                     .arg(kPrefixoImportado + info.fileName(),
                                          kPrefixoImportado + QString::number(kUltimoNumero) + QLatin1Char('_') + info.fileName())
                               : QStringLiteral("não foi possível renomeá-lo para \"%1\" (%2)").arg(destino, causaSistema(erro));
    avisa(QStringLiteral("O arquivo \"%1\" não pôde ser posto de lado: %2. Ele não será importado de novo; retire-o "
                         "da pasta.")
              .arg(caminho, motivo));
}

} // namespace ensino
