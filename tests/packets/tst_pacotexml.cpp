// The stored files' XML data packet: the exact form written for the signature set, round trips of
// every kind of value, packets as the suite's older versions left them, and packets that cannot be
// read (a clear error, never a crash).
#include "suite/CdsAssinatura.h"
#include "packets/PacoteXml.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace ensino;

namespace {

// An invalid QVariant, which the packet stores and reads back as a NULL value.
const QVariant nulo;

// One field of each type the packet handles. The two text types get a width of 200; the other
// fields leave the width out.
QList<CampoPacote> camposDeTodosOsTipos()
{
    return {{QStringLiteral("T"), QStringLiteral("string"), 200},
            {QStringLiteral("U"), QStringLiteral("string.uni"), 200},
            {QStringLiteral("B"), QStringLiteral("boolean")},
            {QStringLiteral("I"), QStringLiteral("i4")},
            {QStringLiteral("R"), QStringLiteral("r8")},
            {QStringLiteral("D"), QStringLiteral("date")},
            {QStringLiteral("DT"), QStringLiteral("dateTime")}};
}

// Each current row as "COD_EMPRESA|FAZ_ESQUERDA|NOME_ESQUERDA|TIPO_ESQUERDA", NULL as "<nulo>".
QStringList resumo(const PacoteDados &p)
{
    QStringList r;
    for (int l = 0; l < p.linhas(); ++l) {
        QStringList campos;
        for (const char *c : {"COD_EMPRESA", "FAZ_ESQUERDA", "NOME_ESQUERDA", "TIPO_ESQUERDA"}) {
            const QVariant v = p.valor(l, QLatin1String(c));
            // An invalid value is shown as <nulo>, so NULL stays distinct from empty text, which
            // shows as nothing between two bars.
            campos << (!v.isValid() ? QStringLiteral("<nulo>")
                       : v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                                        : v.toString());
        }
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

// These are the exact opening bytes of a written packet, including the two spaces before
// DATAPACKET, because the signature-set test compares whole packets byte for byte.
const QByteArray kCabecalho = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>";
// The four fields that resumo reads, each with the type and width the signature set uses for it.
const QByteArray kCampos = "<FIELDS><FIELD attrname=\"COD_EMPRESA\" fieldtype=\"string\" WIDTH=\"6\"/>"
                           "<FIELD attrname=\"FAZ_ESQUERDA\" fieldtype=\"boolean\"/>"
                           "<FIELD attrname=\"NOME_ESQUERDA\" fieldtype=\"string\" WIDTH=\"200\"/>"
                           "<FIELD attrname=\"TIPO_ESQUERDA\" fieldtype=\"i4\"/></FIELDS>";

// Wraps row XML in the fixed header and fields. The defaults are an empty PARAMS element; callers
// pass broken rows or PARAMS to exercise the reader.
QByteArray pacote(const QByteArray &linhas, const QByteArray &params = "<PARAMS/>")
{
    return kCabecalho + kCampos + params + "</METADATA><ROWDATA>" + linhas + "</ROWDATA></DATAPACKET>";
}

// A packet of `campos` string fields (C1, C2, ...) and `linhas` rows, each row with `atributos` of
// them filled with "x" (all of them when -1).
QByteArray pacoteGrande(int campos, int linhas, int atributos = -1)
{
    // For example, pacoteGrande(2, 3, 1) declares C1 and C2 and writes three rows <ROW C1="x"/>.
    // With atributos 0 every row is <ROW/>, so the field and row limits can be reached without
    // writing values.
    QByteArray x = kCabecalho + "<FIELDS>";
    for (int c = 1; c <= campos; ++c)
        x += "<FIELD attrname=\"C" + QByteArray::number(c) + "\" fieldtype=\"string\" WIDTH=\"1\"/>";
    x += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    // The row text is built once and then appended linhas times.
    QByteArray linha = "<ROW";
    for (int c = 1; c <= (atributos < 0 ? campos : atributos); ++c)
        linha += " C" + QByteArray::number(c) + "=\"x\"";
    linha += "/>";
    for (int l = 0; l < linhas; ++l)
        x += linha;
    return x + "</ROWDATA></DATAPACKET>";
}

} // namespace

class TestePacoteXml : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The signature set as the platform writes it: one line, the sixteen fields in order, three-digit
    // references of the Windows-1252 bytes, empty texts as A="".
    void conjuntoDeAssinaturasEscritoComoAPlataforma()
    {
        // Sets company "1" with three sides. The centre side has FAZ false and empty texts, and
        // the others hold accents, &, quotes, CR LF and € to exercise escaping.
        CdsAssinatura cds;
        cds.posta({QStringLiteral("1"),
                   {LadoAssinatura{true, QStringLiteral("João Conceição"), QStringLiteral("PREFEITO & \"VICE\""),
                                   QStringLiteral("218.547.306-90"), 1},
                    LadoAssinatura{false, QString(), QString(), QString(), 0},
                    LadoAssinatura{true, QStringLiteral("JOSÉ"), QStringLiteral("TESOUREIRO\r\n€"), QStringLiteral("412"), 3}}});
        // Fields appear in the suite's order, with the TIPO_* fields and FAZ_DIREITA last.
        // Characters outside printable ASCII become three-digit decimal references of their
        // Windows-1252 byte (ã 227, € 128, CR 013, LF 010). & and " become entities, booleans are
        // TRUE/FALSE, and an empty text is written as A="".
        const QByteArray esperado =
            kCabecalho
            + "<FIELDS><FIELD attrname=\"COD_EMPRESA\" fieldtype=\"string\" WIDTH=\"6\"/>"
              "<FIELD attrname=\"FAZ_ESQUERDA\" fieldtype=\"boolean\"/>"
              "<FIELD attrname=\"NOME_ESQUERDA\" fieldtype=\"string\" WIDTH=\"200\"/>"
              "<FIELD attrname=\"CARGO_ESQUERDA\" fieldtype=\"string\" WIDTH=\"200\"/>"
              "<FIELD attrname=\"CPF_ESQUERDA\" fieldtype=\"string\" WIDTH=\"20\"/>"
              "<FIELD attrname=\"FAZ_CENTRO\" fieldtype=\"boolean\"/>"
              "<FIELD attrname=\"NOME_CENTRO\" fieldtype=\"string\" WIDTH=\"200\"/>"
              "<FIELD attrname=\"CARGO_CENTRO\" fieldtype=\"string\" WIDTH=\"200\"/>"
              "<FIELD attrname=\"CPF_CENTRO\" fieldtype=\"string\" WIDTH=\"20\"/>"
              "<FIELD attrname=\"NOME_DIREITA\" fieldtype=\"string\" WIDTH=\"200\"/>"
              "<FIELD attrname=\"CARGO_DIREITA\" fieldtype=\"string\" WIDTH=\"200\"/>"
              "<FIELD attrname=\"CPF_DIREITA\" fieldtype=\"string\" WIDTH=\"20\"/>"
              "<FIELD attrname=\"TIPO_ESQUERDA\" fieldtype=\"i4\"/>"
              "<FIELD attrname=\"TIPO_CENTRO\" fieldtype=\"i4\"/>"
              "<FIELD attrname=\"TIPO_DIREITA\" fieldtype=\"i4\"/>"
              "<FIELD attrname=\"FAZ_DIREITA\" fieldtype=\"boolean\"/>"
              "</FIELDS><PARAMS/></METADATA><ROWDATA>"
              "<ROW COD_EMPRESA=\"1\" FAZ_ESQUERDA=\"TRUE\" NOME_ESQUERDA=\"Jo&#227;o Concei&#231;&#227;o\" "
              "CARGO_ESQUERDA=\"PREFEITO &amp; &quot;VICE&quot;\" CPF_ESQUERDA=\"218.547.306-90\" FAZ_CENTRO=\"FALSE\" "
              "NOME_CENTRO=\"\" CARGO_CENTRO=\"\" CPF_CENTRO=\"\" NOME_DIREITA=\"JOS&#201;\" "
              "CARGO_DIREITA=\"TESOUREIRO&#013;&#010;&#128;\" CPF_DIREITA=\"412\" TIPO_ESQUERDA=\"1\" TIPO_CENTRO=\"0\" "
              "TIPO_DIREITA=\"3\" FAZ_DIREITA=\"TRUE\"/>"
              "</ROWDATA></DATAPACKET>";
        // The comparison is byte for byte, so any change in spacing, field order or escaping fails
        // this test.
        QCOMPARE(escrevePacoteXml(cds.pacote()), esperado);
    }

    void idaEVolta_data()
    {
        // In each row nulo means NULL for that field. The texts include literal "&amp;" and
        // "&#227;", which must come back as written rather than being decoded on reading.
        QTest::addColumn<QVariant>("texto");
        QTest::addColumn<QVariant>("logico");
        QTest::addColumn<QVariant>("inteiro");
        QTest::newRow("acentos") << QVariant(QStringLiteral("João Conceição, Ñandú, über")) << QVariant(true) << QVariant(qint64(1));
        QTest::newRow("euro e aspas tipográficas")
            << QVariant(QStringLiteral("€ 1.234,56 “citação” – ‘x’ …")) << QVariant(false) << QVariant(qint64(0));
        QTest::newRow("aspas e apóstrofos") << QVariant(QStringLiteral("Diz \"sim\" e 'não'")) << nulo << QVariant(qint64(-5));
        QTest::newRow("e comercial e sinais")
            << QVariant(QStringLiteral("A&B &amp; <tag> &#227; >")) << QVariant(true) << QVariant(qint64(2147483647));
        QTest::newRow("quebras de linha") << QVariant(QStringLiteral("linha 1\r\nlinha 2\tfim")) << QVariant(false) << nulo;
        QTest::newRow("texto vazio") << QVariant(QString()) << QVariant(true) << QVariant(qint64(3));
        QTest::newRow("só brancos") << QVariant(QStringLiteral("   ")) << nulo << nulo;
        QTest::newRow("nulo") << nulo << nulo << nulo;
    }
    void idaEVolta()
    {
        QFETCH(QVariant, texto);
        QFETCH(QVariant, logico);
        QFETCH(QVariant, inteiro);
        PacoteDados p(camposDeTodosOsTipos());
        const int l = p.acrescenta();
        // an empty text is "", not NULL
        p.define(l, QStringLiteral("T"), texto.isValid() ? QVariant(texto.toString()) : nulo);
        // U gets Ω and ✓ appended, characters outside Windows-1252, so they round-trip only in the
        // wide text type; the single-byte type refuses Ω (see caractereQueOPacoteNaoGuarda).
        p.define(l, QStringLiteral("U"), texto.isValid() ? QVariant(texto.toString() + QStringLiteral(" Ω✓")) : nulo);
        p.define(l, QStringLiteral("B"), logico);
        p.define(l, QStringLiteral("I"), inteiro);
        // A fractional double derived from the integer: 1 gives 0,225 and −5 gives −0,525.
        p.define(l, QStringLiteral("R"), inteiro.isValid() ? QVariant(inteiro.toDouble() / 8 + 0.1) : nulo);
        // A leap day, and below it a time with 7 milliseconds, so both date types must keep their
        // full precision.
        p.define(l, QStringLiteral("D"), QDate(2024, 2, 29));
        p.define(l, QStringLiteral("DT"), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58, 7)));
        p.acrescenta(); // a row of NULLs

        const QByteArray xml = escrevePacoteXml(p);
        // Every written byte must be printable ASCII (0x20 to 0x7E), so line breaks, tabs and
        // every accented or symbol character must have been turned into references.
        for (char c : xml)
            QVERIFY2(uchar(c) >= 0x20 && uchar(c) < 0x7F, xml.constData());
        const PacoteDados lido = lePacoteXml(xml);
        QCOMPARE(lido.linhas(), 2);
        QCOMPARE(lido.campos().size(), p.campos().size());
        for (int c = 0; c < p.campos().size(); ++c) {
            QCOMPARE(lido.campos()[c].nome, p.campos()[c].nome);
            QCOMPARE(lido.campos()[c].tipo, p.campos()[c].tipo);
            QCOMPARE(lido.campos()[c].largura, p.campos()[c].largura);
            for (int linha = 0; linha < 2; ++linha) {
                const QVariant antes = p.valor(linha, c);
                const QVariant depois = lido.valor(linha, c);
                QCOMPARE(depois.isValid(), antes.isValid());
                if (antes.isValid())
                    QVERIFY2(depois == antes || depois.toString() == antes.toString(),
                             qPrintable(p.campos()[c].nome + QStringLiteral(": ") + depois.toString()));
                if (antes.typeId() == QMetaType::QString || antes.typeId() == QMetaType::Bool)
                    QCOMPARE(depois.typeId(), antes.typeId());
            }
        }
    }

    // A character the packet cannot hold: outside Windows-1252 in a single-byte text, or a NUL
    // (which would be written and then never read back). A clear error, not a changed name.
    void caractereQueOPacoteNaoGuarda_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("trecho");
        // The error message must contain trecho: the refused character itself, or the words for
        // the NUL character.
        QTest::newRow("fora do Windows-1252") << "string" << QStringLiteral("ANA Ω") << QStringLiteral("Ω");
        QTest::newRow("nulo num texto de um byte") << "string" << QStringLiteral("ANA") + QChar(0) << QStringLiteral("caractere nulo");
        // A NUL is refused even in the wide text type, which otherwise holds any character.
        QTest::newRow("nulo num texto largo") << "string.uni" << QChar(0) + QStringLiteral("ANA") << QStringLiteral("caractere nulo");
    }
    void caractereQueOPacoteNaoGuarda()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, trecho);
        // The single field is named NOME_ESQUERDA so the test can check that the message names the
        // field.
        PacoteDados p({{QStringLiteral("NOME_ESQUERDA"), tipo, 200}});
        p.define(p.acrescenta(), 0, texto);
        // The refusal happens on writing and raises Erro, and the message must name both the field
        // and the character.
        try {
            escrevePacoteXml(p);
            QFAIL("deveria recusar o caractere");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("NOME_ESQUERDA")) && e.mensagem().contains(trecho),
                     qPrintable(e.mensagem()));
        }
    }

    // Reading takes time in proportion to the packet: a row of half a million attributes (within
    // the size limit) is read, and a packet of 60,000 fields refused, in well under the bound,
    // which only a reading that goes over the packet again for each attribute or field would pass.
    void leituraLinear_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("linhas"); // -1: refused
        // 500.000 unknown attributes of the form A0="" are inserted before C1 in one row, roughly
        // 5 MB and under the byte limit. The reader must skip them and still count one row.
        QByteArray atributos;
        for (int i = 0; i < 500000; ++i)
            atributos += " A" + QByteArray::number(i) + "=\"\"";
        QTest::newRow("uma linha de 500.000 atributos") << pacoteGrande(1, 1).replace("<ROW C1", "<ROW" + atributos + " C1") << 1;
        // 60.000 fields exceed the 1.000-field limit. The row is marked -1, so it passes only if
        // the packet is refused, and that refusal must also come within the time bound.
        QTest::newRow("60.000 campos e uma linha") << pacoteGrande(60000, 1) << -1;
        // 1.000 × 1.000 = 1.000.000 values, half the value limit, so this packet must read in
        // full.
        QTest::newRow("1.000 campos e 1.000 linhas") << pacoteGrande(1000, 1000) << 1000;
    }
    void leituraLinear()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, linhas);
        QElapsedTimer relogio;
        relogio.start();
        try {
            // A read that succeeds must give the row count; an ErroPacote is accepted only on rows
            // marked -1.
            QCOMPARE(lePacoteXml(xml).linhas(), linhas);
        } catch (const ErroPacote &e) {
            QVERIFY2(linhas < 0, qPrintable(e.mensagem()));
        }
        // The 20-second bound is generous for linear work but is exceeded by a read that goes over
        // the packet again for each attribute or field.
        QVERIFY2(relogio.elapsed() < 20000, qPrintable(QStringLiteral("%1 ms").arg(relogio.elapsed())));
    }

    // Packets as the suite may hold them.
    void pacotesDaSuite_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("linhas");
        // Character references in values are decoded, here to the accented letters of a name.
        QTest::newRow("do formato, com referências")
            << pacote("<ROW COD_EMPRESA=\"1\" FAZ_ESQUERDA=\"TRUE\" NOME_ESQUERDA=\"Jo&#227;o Concei&#231;&#227;o\" "
                      "TIPO_ESQUERDA=\"1\"/>")
            << QStringList{"1|true|João Conceição|1"};
        // This packet is read despite attributes in any order, single quotes, a lowercase width,
        // unknown FIELD and PARAMS attributes, CR LF between elements and an unknown row attribute
        // OUTRO. Missing attributes read as NULL, while NOME_ESQUERDA="" reads as empty text,
        // giving "7|<nulo>||2".
        QTest::newRow("ordem dos atributos, ausentes, desconhecidos, brancos e quebras de linha")
            << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<DATAPACKET Version=\"2.0\">\r\n <METADATA>\r\n"
                          "  <FIELDS>\r\n"
                          "   <FIELD fieldtype=\"string\" width=\"6\" attrname=\"COD_EMPRESA\" required=\"true\"/>\r\n"
                          "   <FIELD attrname=\"FAZ_ESQUERDA\" fieldtype=\"boolean\" readonly=\"true\"/>\r\n"
                          "   <FIELD attrname='NOME_ESQUERDA' SUBTYPE=\"Text\" fieldtype=\"string\" WIDTH=\"200\"/>\r\n"
                          "   <FIELD attrname=\"TIPO_ESQUERDA\" fieldtype=\"i4\" hidden=\"true\"/>\r\n"
                          "  </FIELDS>\r\n  <PARAMS LCID=\"1046\" DEFAULT_ORDER=\"1\" PRIMARY_KEY=\"1\"/>\r\n </METADATA>\r\n"
                          " <ROWDATA>\r\n  <ROW TIPO_ESQUERDA=\"2\" NOME_ESQUERDA=\"\" COD_EMPRESA=\"7\" OUTRO=\"x\"/>\r\n"
                          "  <ROW COD_EMPRESA=\"12\"/>\r\n </ROWDATA>\r\n</DATAPACKET>\r\n")
            << QStringList{"7|<nulo>||2", "12|<nulo>|<nulo>|<nulo>"};
        // With no PARAMS and an empty ROWDATA the packet still reads, with no rows.
        QTest::newRow("sem PARAMS e sem linhas")
            << QByteArray(kCabecalho + kCampos + "</METADATA><ROWDATA/></DATAPACKET>") << QStringList{};
        // A stray </PARAMS> after a self-closed <PARAMS/> is tolerated.
        QTest::newRow("fechamento solto de PARAMS")
            << pacote("<ROW COD_EMPRESA=\"3\" FAZ_ESQUERDA=\"FALSE\"/>", "<PARAMS/></PARAMS>")
            << QStringList{"3|false|<nulo>|<nulo>"};
        // inserted row 1; row 3 replaces row 2; row 4 deleted
        const QByteArray alteracoes =
            "<ROW RowState=\"4\" COD_EMPRESA=\"1\" NOME_ESQUERDA=\"NOVA\" FAZ_ESQUERDA=\"TRUE\" TIPO_ESQUERDA=\"1\"/>"
            "<ROW RowState=\"1\" COD_EMPRESA=\"2\" NOME_ESQUERDA=\"ANTES\" FAZ_ESQUERDA=\"FALSE\"/>"
            "<ROW RowState=\"8\" FAZ_ESQUERDA=\"TRUE\" COD_EMPRESA=\"2\" NOME_ESQUERDA=\"DEPOIS &#128; &amp; &quot;X&quot;\"/>"
            "<ROW RowState=\"2\" COD_EMPRESA=\"3\" NOME_ESQUERDA=\"APAGADA\"/>";
        // Only current rows remain. The replacing row keeps just its own values: its TIPO_ESQUERDA
        // is <nulo>, not carried over from the row it replaces, and &#128; decodes to €.
        const QStringList atuais{"1|true|NOVA|1", "2|true|DEPOIS € & \"X\"|<nulo>"};
        // The CHANGE_LOG numbers read as triples (1 0 4, 3 2 8, 4 0 2), agreeing with the RowState
        // attributes. This row and the next two show that the log alone, the states alone or both
        // give the same rows.
        QTest::newRow("registro de alterações com estados das linhas e fechamento solto")
            << pacote(alteracoes, "<PARAMS CHANGE_LOG=\"1 0 4 3 2 8 4 0 2\"/></PARAMS>") << atuais;
        QTest::newRow("só estados das linhas") << pacote(alteracoes) << atuais;
        QByteArray semEstados = alteracoes;
        // These replacements strip every RowState attribute, leaving the change log as the only
        // source of row states.
        semEstados.replace(QByteArray("RowState=\"4\" "), "").replace("RowState=\"1\" ", "").replace("RowState=\"8\" ", "");
        semEstados.replace(QByteArray("RowState=\"2\" "), "");
        QTest::newRow("só o registro de alterações")
            << pacote(semEstados, "<PARAMS CHANGE_LOG=\"1 0 4 3 2 8 4 0 2\"/>") << atuais;
        // Raw bytes above 0x7F are read as Windows-1252 (Ã and €), not as UTF-8.
        QTest::newRow("bytes do Windows-1252 sem referência")
            << pacote("<ROW COD_EMPRESA=\"5\" NOME_ESQUERDA=\"S\xc3O PAULO \x80\"/>") << QStringList{"5|<nulo>|SÃO PAULO €|<nulo>"};
    }
    void pacotesDaSuite()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, linhas);
        QCOMPARE(resumo(lePacoteXml(xml)), linhas);
    }

    void pacotesIlegiveis_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("trecho");
        // trecho is a fragment that the ErroPacote message must contain.
        QTest::newRow("vazio") << QByteArray("  \r\n") << "o conteúdo está vazio";
        QTest::newRow("não é XML") << QByteArray("COD_EMPRESA;NOME\r\n1;JOÃO\r\n") << "caractere 1: texto fora de uma marca";
        QTest::newRow("outro documento XML") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                                             << "elemento <html> fora do pacote";
        QTest::newRow("cortado") << pacote("<ROW COD_EMPRESA=\"1\"/>").left(200) << "Pacote XML inválido";
        // chopped(13) removes exactly "</DATAPACKET>", leaving a packet that is otherwise whole.
        QTest::newRow("sem fechar o pacote") << pacote({}).chopped(13) << "antes de fechar <DATAPACKET>";
        QTest::newRow("linha fora de ROWDATA")
            << QByteArray(kCabecalho + kCampos + "<PARAMS/></METADATA><ROW COD_EMPRESA=\"1\"/></DATAPACKET>")
            << "elemento <ROW> dentro de <DATAPACKET>";
        QTest::newRow("fechamento trocado") << pacote("<ROW COD_EMPRESA=\"1\"></FIELD>") << "fechamento </FIELD> inesperado";
        QTest::newRow("sem METADATA") << QByteArray("<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>")
                                      << "falta a descrição dos campos";
        QTest::newRow("campo sem nome") << QByteArray(kCabecalho + "<FIELDS><FIELD fieldtype=\"i4\"/></FIELDS></METADATA>"
                                                                   "<ROWDATA/></DATAPACKET>")
                                        << "FIELD sem attrname";
        // Field names clash regardless of case, so A and a count as the same field, and the
        // message quotes the second spelling.
        QTest::newRow("campo repetido")
            << QByteArray(kCabecalho + "<FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/><FIELD attrname=\"a\" fieldtype=\"i4\"/>"
                                       "</FIELDS></METADATA><ROWDATA/></DATAPACKET>")
            << "o campo a aparece duas vezes";
        QTest::newRow("lógico inválido") << pacote("<ROW COD_EMPRESA=\"1\" FAZ_ESQUERDA=\"SIM\"/>")
                                         << "a linha 1 traz no campo FAZ_ESQUERDA o valor \"SIM\", que não é TRUE nem FALSE";
        QTest::newRow("inteiro inválido") << pacote("<ROW COD_EMPRESA=\"1\"/><ROW TIPO_ESQUERDA=\"um\"/>")
                                          << "a linha 2 traz no campo TIPO_ESQUERDA o valor \"um\"";
        QTest::newRow("entidade desconhecida") << pacote("<ROW NOME_ESQUERDA=\"A&nbsp;B\"/>") << "entidade desconhecida \"&nbsp;\"";
        QTest::newRow("e comercial solto") << pacote("<ROW NOME_ESQUERDA=\"A & B\"/>") << "\"&\" sem \";\"";
        // Both a reference to character zero and one beyond any valid character are refused with
        // the same message.
        QTest::newRow("referência zero") << pacote("<ROW NOME_ESQUERDA=\"&#0;\"/>") << "referência de caractere inválida";
        QTest::newRow("referência enorme") << pacote("<ROW NOME_ESQUERDA=\"&#99999999999;\"/>")
                                           << "referência de caractere inválida";
        QTest::newRow("atributo sem aspas") << pacote("<ROW COD_EMPRESA=1/>") << "valor de atributo sem aspas";
        // The attribute value's closing quote never comes before the end of the input.
        QTest::newRow("aspa final ausente") << QByteArray("<DATAPACKET Version=\"2.0>") << "sem a aspa final";
        QTest::newRow("atributo repetido") << pacote("<ROW COD_EMPRESA=\"1\" COD_EMPRESA=\"2\"/>")
                                           << "atributo COD_EMPRESA repetido";
        QTest::newRow("menor dentro de valor") << pacote("<ROW NOME_ESQUERDA=\"a<b\"/>") << "\"<\" dentro de um valor";
        // Two numbers cannot form a triple, so the change log is refused.
        QTest::newRow("registro de alterações quebrado") << pacote({}, "<PARAMS CHANGE_LOG=\"1 0\"/>") << "não formam trincas";
        QTest::newRow("estado de linha inválido") << pacote("<ROW RowState=\"x\"/>") << "RowState \"x\" não é um número";
        // A second DATAPACKET after the first has closed is outside the packet.
        QTest::newRow("dois pacotes") << pacote({}) + pacote({}) << "elemento <DATAPACKET> fora do pacote";
        QTest::newRow("texto entre elementos") << pacote("texto<ROW/>") << "texto fora de uma marca";
        QTest::newRow("declaração sem fim") << QByteArray("<?xml version=\"1.0\"") << "declaração sem \"?>\"";
        // The explicit length of 16 keeps the embedded NUL bytes, which would otherwise end the
        // literal.
        QTest::newRow("binário") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "texto fora de uma marca";
        // QByteArray(1, '\0') puts a NUL inside the value, which a string literal could not carry
        // through concatenation.
        QTest::newRow("caractere nulo num valor")
            << pacote("<ROW COD_EMPRESA=\"1\" NOME_ESQUERDA=\"A" + QByteArray(1, '\0') + "B\"/>")
            << "caractere nulo num valor de atributo";
        // sane limits: the suite's packets hold some twenty fields and a row per entity
        QTest::newRow("campos demais") << pacoteGrande(1001, 1) << "o pacote passa do limite de 1.000 campos";
        // Fields times rows would also break the value limit, but the message expected is the one
        // for the field limit.
        QTest::newRow("20.000 campos e 20.000 linhas vazias")
            << pacoteGrande(20000, 20000, 0) << "o pacote passa do limite de 1.000 campos";
        // 100.001 empty rows, one past the row limit.
        QTest::newRow("linhas demais") << pacoteGrande(1, 100001, 0) << "o pacote passa do limite de 100.000 linhas";
        // 1.000 fields, the most allowed, times 2.001 empty rows is 2.001.000, just over the
        // limit. The limit counts declared fields times rows, not attributes written.
        QTest::newRow("valores demais") << pacoteGrande(1000, 2001, 0)
                                        << "o pacote passa do limite de 2.000.000 valores (campos vezes linhas)";
        // kTamanhoMaximoPacote bytes of padding, plus the wrapper, put the packet just past the
        // byte limit.
        QTest::newRow("bytes demais") << pacote(QByteArray(kTamanhoMaximoPacote, ' ')) << "o pacote passa do limite de 16.777.216 bytes";
    }
    void pacotesIlegiveis()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, trecho);
        try {
            lePacoteXml(xml);
            // A read that succeeds fails the test, and any exception other than ErroPacote escapes
            // and fails it too.
            QFAIL("deveria recusar o pacote");
        } catch (const ErroPacote &e) {
            QVERIFY2(e.mensagem().contains(trecho), qPrintable(e.mensagem()));
        }
    }

    // Every prefix of a packet, and every byte of it replaced by a troublesome one, either reads
    // or raises ErroPacote: no other outcome.
    void conteudoEstragadoNuncaDerruba()
    {
        // The good packet has two rows, the second in RowState 2, a change log and a character
        // reference, so damage can reach each part the reader handles.
        const QByteArray bom = pacote("<ROW COD_EMPRESA=\"1\" FAZ_ESQUERDA=\"TRUE\" NOME_ESQUERDA=\"Jo&#227;o\" "
                                      "TIPO_ESQUERDA=\"1\"/><ROW RowState=\"2\" COD_EMPRESA=\"2\"/>",
                                      "<PARAMS CHANGE_LOG=\"1 0 4\"/>");
        int recusados = 0;
        int lidos = 0;
        // Only a read that succeeds or an ErroPacote is counted. Any other exception or a crash
        // ends the test.
        const auto tenta = [&](const QByteArray &xml) {
            try {
                lePacoteXml(xml);
                ++lidos;
            } catch (const ErroPacote &) {
                ++recusados;
            }
        };
        // Tries every proper prefix, from empty up to one byte short of the whole packet.
        for (qsizetype n = 0; n < bom.size(); ++n)
            tenta(bom.left(n));
        for (qsizetype i = 0; i < bom.size(); ++i)
            for (char c : {'<', '>', '"', '&', '/', ' ', '\0', '\xff'}) {
                QByteArray x = bom;
                x[i] = c;
                tenta(x);
            }
        // size prefixes plus 8 × size substitutions is 9 × size attempts, and each must be counted
        // exactly once.
        QCOMPARE(recusados + lidos, int(bom.size() * 9));
        // Every proper prefix lacks the closing </DATAPACKET>, so at least size attempts are
        // refused.
        QVERIFY(recusados > bom.size()); // every proper prefix, at least
        QVERIFY(lidos > 0);              // a blank in place of a blank still reads
    }
};

QTEST_MAIN(TestePacoteXml)
#include "tst_pacotexml.moc"
