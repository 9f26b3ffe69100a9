/*
 * Shared machinery behind connections, queries and commands: the master interface, errors turned
 * into ErroBanco, teardown of transactions, statements and attachments that always nulls the
 * pointer, the transaction parameter block, and conversion between QVariant and the engine's
 * message buffers. Entrada::prepara sizes the input buffer once, then preenche fills it before
 * each execution, writing blobs in the given transaction; Saida::prepara sizes the output buffer,
 * and le decodes it after each fetch, reading blobs in the transaction passed. Text goes through
 * Windows-1252, except columns in the octets character set, which read as raw bytes.
 */
#include "firebird/FbInterno.h"

#include "firebird/FbDecimal.h"
#include "firebird/FbDiagnostico.h"
#include "firebird/FbVigia.h"
#include "firebird/FbErro.h"
#include "base/Win1252.h"

#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace ensino::fb {

namespace {

// Columns in this character set are read as QByteArray and never decoded; text bound to them is
// sent as UTF-8.
constexpr unsigned kCharsetOctets = 1;

qint64 potencia10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The engine's message is tried as UTF-8; any invalid sequence sends the whole text through
// Windows-1252 instead.
QString textoMensagem(const char *bytes)
{
    const QByteArray b(bytes);
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString s = utf8(b);
    return utf8.hasError() ? deWin1252(b) : s;
}

// Rescales an exact decimal to the target number of decimals; raises when digits would be lost.
qint64 reescala(const Decimal &d, int escala, const QString &sql)
{
    // Examples for a target of 2 decimals: 12.5 (125, scale 1) becomes 1250; 1.230 (1230, scale 3)
    // divides by 10 to 123; 1.235 leaves a remainder and is refused.
    if (d.escala == escala)
        return d.valor;
    if (d.escala < escala)
        return d.valor * potencia10(escala - d.escala);
    const qint64 p = potencia10(d.escala - escala);
    if (d.valor % p != 0)
        throw ErroBanco(QStringLiteral("O valor %1 tem mais casas decimais do que o campo admite (%2).")
                            .arg(d.paraTexto())
                            .arg(escala),
                        sql);
    return d.valor / p;
}

qint64 inteiroEscalado(const QVariant &v, int escala, const QString &sql)
{
    if (v.userType() == qMetaTypeId<Decimal>())
        return reescala(v.value<Decimal>(), escala, sql);
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // A double is rounded to the nearest unit of the scale: 2.5 into two decimals gives 250.
        return std::llround(v.toDouble() * double(potencia10(escala)));
    // Text is parsed exactly, "." as separator, so "12,50" is refused as not a number.
    case QMetaType::QString: {
        bool ok = false;
        const Decimal d = Decimal::deTexto(v.toString(), &ok);
        if (!ok)
            throw ErroBanco(QStringLiteral("O texto \"%1\" não é um número.").arg(v.toString()), sql);
        return reescala(d, escala, sql);
    }
    default:
        // Integers and other types go through toLongLong and are scaled up: 3 into NUMERIC(9,2)
        // gives 300.
        return v.toLongLong() * potencia10(escala);
    }
}

QByteArray bytesDoTexto(const QVariant &v, unsigned charset)
{
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray();
    // A Decimal becomes its exact text and a date dd.MM.yyyy; a QByteArray goes out unchanged in
    // any character set.
    const QString s = v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>().paraTexto()
                      : v.metaType().id() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                               : v.toString();
    return charset == kCharsetOctets ? s.toUtf8() : paraWin1252(s);
}

ISC_QUAD criaBlob(EstadoConexao &c, ITransaction *t, const QByteArray &dados)
{
    Status st;
    ISC_QUAD id{};
    // The engine fills `id` here; preenche then writes it into the parameter slot.
    IBlob *blob = c.anexo->createBlob(&st, t, &id, 0, nullptr);
    try {
        // Written in segments of at most 32768 bytes; an empty array writes no segment and leaves
        // an empty blob.
        constexpr int kSegmento = 32768;
        for (qsizetype pos = 0; pos < dados.size(); pos += kSegmento) {
            const auto n = unsigned(std::min<qsizetype>(kSegmento, dados.size() - pos));
            blob->putSegment(&st, n, dados.constData() + pos);
        }
        blob->close(&st);
    } catch (...) {
        // On any failure the handle is released without closing, and the error goes on to the
        // caller.
        blob->release();
        throw;
    }
    return id;
}

QByteArray leBlob(EstadoConexao &c, ITransaction *t, ISC_QUAD id)
{
    Status st;
    IBlob *blob = c.anexo->openBlob(&st, t, &id, 0, nullptr);
    QByteArray dados;
    try {
        char pedaco[32768];
        for (;;) {
            unsigned lidos = 0;
            // getSegment returns RESULT_SEGMENT when a segment is longer than the buffer; the
            // bytes read are appended either way, and only RESULT_NO_DATA ends the loop.
            const int r = blob->getSegment(&st, sizeof pedaco, pedaco, &lidos);
            if (r == IStatus::RESULT_NO_DATA)
                break;
            dados.append(pedaco, lidos);
        }
        blob->close(&st);
    } catch (...) {
        blob->release();
        throw;
    }
    return dados;
}

} // namespace

IMaster *mestre()
{
    // Initialized once, on the first call, even when first calls come from several threads.
    static IMaster *m = fb_get_master_interface();
    return m;
}

QString textoMotor(const FbException &e)
{
    // formatStatus cuts the text to fit the 2048 bytes.
    char texto[2048];
    mestre()->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
    return textoMensagem(texto);
}

void lancaErro(const FbException &e, const QString &sql)
{
    const intptr_t *status = e.getStatus()->getErrors();
    // A non-empty sentence from ChamadaVigiada::semResposta replaces both the engine's text and
    // the cause found in the status vector.
    if (const QString semResposta = ChamadaVigiada::semResposta(); !semResposta.isEmpty())
        throw ErroBanco(semResposta, sql, int(isc_sqlcode(status)), CausaErroBanco::SemResposta);
    // The message is the sentence from fraseOperacao, a newline, then the engine's formatted text.
    throw ErroBanco(fraseOperacao(status) + QLatin1Char('\n') + textoMotor(e), sql, int(isc_sqlcode(status)),
                    causaErro(status), erroSistema(status));
}

void confirmaTransacao(ITransaction *&t)
{
    // Null means there is nothing to commit, as for a query run inside an explicit transaction.
    if (!t)
        return;
    Status st;
    try {
        t->commit(&st); // a successful commit releases the object
        t = nullptr;
    } catch (const FbException &e) {
        // After a failed commit the object is released and the pointer nulled before throwing, so
        // the caller holds no transaction either way.
        t->release();
        t = nullptr;
        lancaErro(e);
    }
}

void desfazTransacao(ITransaction *&t)
{
    if (!t)
        return;
    Status st;
    try {
        // A failed rollback is not reported: the handle is released and the transaction abandoned
        // regardless.
        t->rollback(&st);
    } catch (const FbException &) {
        t->release();
    }
    t = nullptr;
}

void liberaComando(IStatement *&stmt)
{
    if (!stmt)
        return;
    Status st;
    try {
        stmt->free(&st);
    } catch (const FbException &) {
        // As with rollback, a failed free is not reported and the local handle is released.
        stmt->release();
    }
    stmt = nullptr;
}

EstadoConexao::~EstadoConexao()
{
    fecha();
}

void EstadoConexao::fecha()
{
    const ChamadaVigiada chamada(*this);
    // Any open explicit transaction is rolled back first, so closing never commits pending work.
    desfazTransacao(transacao);
    // With no attachment (never opened, or already closed) fecha stops here, so calling it again,
    // as the destructor does, is harmless.
    if (!anexo)
        return;
    Status st;
    try {
        anexo->detach(&st);
    } catch (const FbException &) {
        anexo->release();
    }
    anexo = nullptr;
}

void EstadoConexao::relata(const QString &sql, const QElapsedTimer &relogio, qint64 linhas) const
{
    if (!observador)
        return;
    try {
        // The timer's nanoseconds become seconds, e.g. 1 500 000 000 ns gives 1.5.
        observador({sql, relogio.nsecsElapsed() / 1e9, linhas});
    } catch (...) {
        // an observer only watches; its failure must not change the statement's outcome
    }
}

ITransaction *EstadoConexao::novaTransacao(Isolamento isolamento)
{
    Status st;
    IXpbBuilder *tpb = mestre()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
    try {
        // Instantaneo is a read-only concurrency transaction, a snapshot; otherwise read-write
        // read committed, where rec_version reads the latest committed version of a row instead of
        // waiting on an uncommitted one.
        if (isolamento == Isolamento::Instantaneo) {
            tpb->insertTag(&st, isc_tpb_read);
            tpb->insertTag(&st, isc_tpb_concurrency);
        } else {
            tpb->insertTag(&st, isc_tpb_write);
            tpb->insertTag(&st, isc_tpb_read_committed);
            tpb->insertTag(&st, isc_tpb_rec_version);
        }
        // Both kinds wait on a lock conflict rather than fail at once.
        tpb->insertTag(&st, isc_tpb_wait);
        ITransaction *t = anexo->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        // The builder is disposed on the success path and on the error path alike.
        tpb->dispose();
        return t;
    } catch (const FbException &e) {
        tpb->dispose();
        lancaErro(e);
    }
}

IStatement *preparaSql(EstadoConexao &c, ITransaction *t, const QString &sql)
{
    const QByteArray texto = paraWin1252(sql);
    Status st;
    try {
        // The text goes to the engine in Windows-1252 with the connection's dialect; the metadata
        // is fetched together with the prepare.
        return c.anexo->prepare(&st, t, unsigned(texto.size()), texto.constData(), unsigned(c.parametros.dialeto),
                                IStatement::PREPARE_PREFETCH_METADATA);
    } catch (const FbException &e) {
        lancaErro(e, sql);
    }
}

Entrada::~Entrada()
{
    if (meta)
        meta->release();
}

void Entrada::prepara(IStatement *stmt)
{
    Status st;
    meta = stmt->getInputMetadata(&st);
    // The buffer covers the whole message: every value and its null indicator, at the offsets the
    // metadata gives.
    buffer.assign(meta->getMessageLength(&st), 0);
}

void Entrada::preenche(EstadoConexao &c, ITransaction *t, const QVariantList &valores, const QString &sql)
{
    Status st;
    const unsigned n = meta->getCount(&st);
    // A count mismatch is refused before anything is written into the buffer.
    if (unsigned(valores.size()) != n)
        throw ErroBanco(QStringLiteral("O comando espera %1 parâmetro(s) e recebeu %2.").arg(n).arg(valores.size()), sql);
    // Zeroed on each execution so nothing from a previous run stays behind.
    std::fill(buffer.begin(), buffer.end(), 0);
    IUtil *util = mestre()->getUtilInterface();
    for (unsigned i = 0; i < n; ++i) {
        const QVariant &v = valores[int(i)];
        unsigned char *dado = buffer.data() + meta->getOffset(&st, i);
        // The null indicator is -1 for NULL and 0 for a value.
        auto *nulo = reinterpret_cast<short *>(buffer.data() + meta->getNullOffset(&st, i));
        if (!v.isValid() || v.isNull()) {
            *nulo = -1;
            continue;
        }
        *nulo = 0;
        const unsigned tipo = meta->getType(&st, i);
        const unsigned tamanho = meta->getLength(&st, i);
        // The engine reports scale as negative; negated it counts decimals: NUMERIC(9,2) has scale
        // -2, so escala is 2.
        const int escala = -meta->getScale(&st, i);
        switch (tipo) {
        case SQL_TEXT:
        case SQL_VARYING: {
            const QByteArray b = bytesDoTexto(v, meta->getCharSet(&st, i));
            // The limit is the column length in bytes, checked against the encoded text.
            if (unsigned(b.size()) > tamanho)
                throw ErroBanco(QStringLiteral("O texto \"%1\" excede o tamanho do campo (%2 caracteres).")
                                    .arg(v.toString())
                                    .arg(tamanho),
                                sql);
            if (tipo == SQL_TEXT) {
                // CHAR is padded with spaces to its full length; VARCHAR gets a two-byte length
                // and then the bytes.
                std::memset(dado, ' ', tamanho);
                std::memcpy(dado, b.constData(), size_t(b.size()));
            } else {
                const auto len = static_cast<unsigned short>(b.size());
                std::memcpy(dado, &len, sizeof len);
                std::memcpy(dado + sizeof len, b.constData(), size_t(b.size()));
            }
            break;
        }
        case SQL_SHORT: {
            const auto x = static_cast<short>(inteiroEscalado(v, escala, sql));
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_LONG: {
            const auto x = static_cast<ISC_LONG>(inteiroEscalado(v, escala, sql));
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_INT64: {
            const ISC_INT64 x = inteiroEscalado(v, escala, sql);
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_FLOAT: {
            // Both floating types go through real(), so a Decimal arrives as its nearest double.
            const float x = float(real(v));
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            const double x = real(v);
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_TYPE_DATE: {
            const QDate d = v.toDate();
            const ISC_DATE x = util->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_TYPE_TIME:
        case SQL_TIMESTAMP: {
            // A QDate bound to TIME or TIMESTAMP counts as midnight. The engine's fraction is
            // ten-thousandths of a second, so 250 ms becomes 2500.
            const QDateTime dt = v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            const QTime h = dt.time();
            const ISC_TIME hora = util->encodeTime(unsigned(h.hour()), unsigned(h.minute()), unsigned(h.second()),
                                                   unsigned(h.msec()) * 10);
            if (tipo == SQL_TYPE_TIME) {
                std::memcpy(dado, &hora, sizeof hora);
            } else {
                const QDate d = dt.date();
                const ISC_TIMESTAMP x{util->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day())),
                                      hora};
                std::memcpy(dado, &x, sizeof x);
            }
            break;
        }
        case SQL_BOOLEAN: {
            // A boolean is one byte, 1 or 0.
            const unsigned char x = v.toBool() ? 1 : 0;
            std::memcpy(dado, &x, 1);
            break;
        }
        case SQL_BLOB: {
            // The blob holds the bytes as given or the text in Windows-1252, created in
            // transaction `t` before the statement runs; only its id goes in the slot.
            const QByteArray b = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : paraWin1252(v.toString());
            const ISC_QUAD id = criaBlob(c, t, b);
            std::memcpy(dado, &id, sizeof id);
            break;
        }
        default:
            // Any other type is refused with its numeric type code in the message.
            throw ErroBanco(QStringLiteral("Tipo de parâmetro não suportado (%1).").arg(tipo), sql);
        }
    }
}

Saida::~Saida()
{
    if (meta)
        meta->release();
}

void Saida::prepara(IStatement *stmt)
{
    Status st;
    meta = stmt->getOutputMetadata(&st);
    const unsigned n = meta->getCount(&st);
    buffer.assign(meta->getMessageLength(&st), 0);
    for (unsigned i = 0; i < n; ++i)
        colunas << QString::fromUtf8(meta->getAlias(&st, i)).trimmed();
}

QVector<QVariant> Saida::le(EstadoConexao &c, ITransaction *t) const
{
    Status st;
    IUtil *util = mestre()->getUtilInterface();
    const unsigned n = meta->getCount(&st);
    QVector<QVariant> linha(static_cast<qsizetype>(n));
    for (unsigned i = 0; i < n; ++i) {
        const unsigned char *dado = buffer.data() + meta->getOffset(&st, i);
        // A nonzero null indicator leaves the invalid QVariant that stands for NULL.
        if (*reinterpret_cast<const short *>(buffer.data() + meta->getNullOffset(&st, i)))
            continue;
        const unsigned tipo = meta->getType(&st, i);
        const int escala = -meta->getScale(&st, i);
        const unsigned charset = meta->getCharSet(&st, i);
        QVariant &v = linha[int(i)];
        // An integer column with decimals becomes an exact Decimal: 1250 in NUMERIC(9,2) gives
        // Decimal{1250, 2}, read as "12.50"; scale 0 gives a plain qint64.
        auto inteiro = [&](qint64 x) {
            v = escala > 0 ? QVariant::fromValue(Decimal{x, escala}) : QVariant(x);
        };
        switch (tipo) {
        case SQL_TEXT:
        case SQL_VARYING: {
            QByteArray b;
            if (tipo == SQL_TEXT) {
                b = QByteArray(reinterpret_cast<const char *>(dado), int(meta->getLength(&st, i)));
                // CHAR arrives space-padded to full length; trailing spaces are stripped only when
                // aparaChar is set.
                if (c.parametros.aparaChar) {
                    while (b.endsWith(' '))
                        b.chop(1);
                }
            } else {
                unsigned short len = 0;
                std::memcpy(&len, dado, sizeof len);
                b = QByteArray(reinterpret_cast<const char *>(dado + sizeof len), len);
            }
            v = charset == kCharsetOctets ? QVariant(b) : QVariant(deWin1252(b));
            break;
        }
        case SQL_SHORT: {
            short x;
            std::memcpy(&x, dado, sizeof x);
            inteiro(x);
            break;
        }
        case SQL_LONG: {
            ISC_LONG x;
            std::memcpy(&x, dado, sizeof x);
            inteiro(x);
            break;
        }
        case SQL_INT64: {
            ISC_INT64 x;
            std::memcpy(&x, dado, sizeof x);
            inteiro(x);
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, dado, sizeof x);
            v = double(x);
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, dado, sizeof x);
            v = x;
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, dado, sizeof x);
            unsigned a, m, d;
            util->decodeDate(x, &a, &m, &d);
            v = QDate(int(a), int(m), int(d));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, dado, sizeof x);
            unsigned h, mi, s, f;
            util->decodeTime(x, &h, &mi, &s, &f);
            // Ten-thousandths back to milliseconds: 2500 becomes 250.
            v = QTime(int(h), int(mi), int(s), int(f / 10));
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP x;
            std::memcpy(&x, dado, sizeof x);
            unsigned a, m, d, h, mi, s, f;
            util->decodeDate(x.timestamp_date, &a, &m, &d);
            util->decodeTime(x.timestamp_time, &h, &mi, &s, &f);
            v = QDateTime(QDate(int(a), int(m), int(d)), QTime(int(h), int(mi), int(s), int(f / 10)));
            break;
        }
        case SQL_BOOLEAN:
            v = bool(*dado);
            break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, dado, sizeof id);
            const QByteArray b = leBlob(c, t, id);
            // Text blobs (subtype 1) are decoded from Windows-1252 unless in octets; every other
            // blob stays as bytes.
            v = meta->getSubType(&st, i) == 1 && charset != kCharsetOctets ? QVariant(deWin1252(b)) : QVariant(b);
            break;
        }
        default:
            break; // SQL_NULL and types this module never reads stay NULL
        }
    }
    return linha;
}

} // namespace ensino::fb
