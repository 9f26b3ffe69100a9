/*
 * Checks the fixed-size records of the session hand-over: a request of 303 bytes in three 101-byte
 * fields, and a response of 991 bytes with ten fields at fixed offsets. Each field is one length
 * byte, then the TTextCipher hex of its text, then zero padding to the field's width. monta builds
 * a record and le parses one back, throwing Erro on malformed input. The tests trace the byte
 * layout, round trips, truncation to kept lengths, malformed and random input, and the system code
 * taken from the executable name.
 */
#include "base/Erro.h"
#include "handover/KTQModulo.h"
#include "handover/RegistroPedido.h"
#include "handover/RegistroResposta.h"
#include "handover/TextCipher.h"

#include <QRandomGenerator>
#include <QTest>

using namespace ensino;

namespace {

// Sets up the cipher with its default key and then its key. Every monta and le here uses a cipher
// built this way, so both sides match.
TTextCipher novaCifra()
{
    TTextCipher c("WXYZ");
    c.setKey("K9#q");
    return c;
}

// Fills every field. usuario holds non-ASCII bytes, so round trips also cover bytes beyond ASCII.
RegistroResposta respostaCompleta()
{
    RegistroResposta r;
    r.login = "maria.silva";
    r.valor121 = "valor 121";
    r.usuario = "Maria da Concei\xE7\xE3o";
    r.codigo = "42";
    r.valor444 = "ABC";
    r.valor545 = "valor 545";
    r.eco = "ABCDEFGH01234567891234567";
    r.logado = "T";
    r.permissao = "T";
    r.baseEntidade = "3";
    return r;
}

// Maps an offset to the field that the kept-length test overwrites. Any other offset returns
// baseEntidade, and the tests only reach that default with 890.
QByteArray campoEm(const RegistroResposta &r, int posicao)
{
    switch (posicao) {
    case 444:
        return r.valor444;
    case 747:
        return r.logado;
    default:
        return r.baseEntidade;
    }
}

QByteArray zeros(qsizetype n)
{
    return QByteArray(n, '\0');
}

} // namespace

class TstRegistrosHandover : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pedidoByteAByte()
    {
        const TTextCipher cifra = novaCifra();
        const QByteArray registro = RegistroPedido{"1234", "ABCDEFGH01234567891234", "0"}.monta(cifra);
        // 303 = 3 × 101: each field is its length byte followed by 100 bytes.
        QCOMPARE(registro.size(), 303);
        const QByteArray h1 = cifra.TextToCriptoHex("1234");
        const QByteArray h2 = cifra.TextToCriptoHex("ABCDEFGH01234567891234");
        const QByteArray h3 = cifra.TextToCriptoHex("0");
        // The length byte holds the hex size, the hex follows, and zeros fill the rest of the 100
        // bytes.
        QCOMPARE(registro.left(101), char(h1.size()) + h1 + zeros(100 - h1.size()));
        QCOMPARE(registro.mid(101, 101), char(h2.size()) + h2 + zeros(100 - h2.size()));
        QCOMPARE(registro.mid(202, 101), char(h3.size()) + h3 + zeros(100 - h3.size()));

        const RegistroPedido lido = RegistroPedido::le(registro, cifra);
        QCOMPARE(lido.handle, QByteArray("1234"));
        QCOMPARE(lido.verificacao, QByteArray("ABCDEFGH01234567891234"));
        QCOMPARE(lido.codigoSistema, QByteArray("0"));
    }

    void pedidoCortaHexEm100()
    {
        const TTextCipher cifra = novaCifra();
        const QByteArray longo(70, '7');
        const QByteArray registro = RegistroPedido{longo, "x", "0"}.monta(cifra);
        // The hex of 70 characters is longer than 100. It is cut to its first 100 characters, the
        // length byte says 100, and the record keeps its 303 bytes.
        QCOMPARE(int(static_cast<unsigned char>(registro[0])), 100);
        QCOMPARE(registro.mid(1, 100), cifra.TextToCriptoHex(longo).left(100));
        QCOMPARE(registro.size(), 303);
    }

    void respostaNasPosicoes_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QByteArray>("texto");
        const RegistroResposta r = respostaCompleta();
        // The offsets give the field widths: 121 for login, 100 for most fields, 111 for logado,
        // 31 for permissão, and 101 for the base up to the record's end.
        QTest::newRow("login") << 0 << r.login;
        QTest::newRow("121") << 121 << r.valor121;
        QTest::newRow("usuário") << 222 << r.usuario;
        QTest::newRow("código") << 343 << r.codigo;
        QTest::newRow("444") << 444 << r.valor444;
        QTest::newRow("545") << 545 << r.valor545;
        QTest::newRow("eco") << 646 << r.eco;
        QTest::newRow("logado") << 747 << r.logado;
        QTest::newRow("permissão") << 859 << r.permissao;
        QTest::newRow("base da entidade") << 890 << r.baseEntidade;
    }

    void respostaNasPosicoes()
    {
        QFETCH(int, posicao);
        QFETCH(QByteArray, texto);
        const TTextCipher cifra = novaCifra();
        const QByteArray registro = respostaCompleta().monta(cifra);
        QCOMPARE(registro.size(), 991);
        const QByteArray hex = cifra.TextToCriptoHex(texto);
        // The length byte at the field's offset equals the hex size, and the hex begins at the
        // next byte.
        QCOMPARE(int(static_cast<unsigned char>(registro[posicao])), hex.size());
        QCOMPARE(registro.mid(posicao + 1, hex.size()), hex);
    }

    void respostaIdaEVolta()
    {
        const TTextCipher cifra = novaCifra();
        const RegistroResposta r = respostaCompleta();
        const RegistroResposta lido = RegistroResposta::le(r.monta(cifra), cifra);
        QCOMPARE(lido.login, r.login);
        QCOMPARE(lido.valor121, r.valor121);
        QCOMPARE(lido.usuario, r.usuario);
        QCOMPARE(lido.codigo, r.codigo);
        QCOMPARE(lido.valor444, r.valor444);
        QCOMPARE(lido.valor545, r.valor545);
        QCOMPARE(lido.eco, r.eco);
        QCOMPARE(lido.logado, r.logado);
        QCOMPARE(lido.permissao, r.permissao);
        QCOMPARE(lido.baseEntidade, r.baseEntidade);
    }

    // The deciphered text is cut to the kept length (the cipher reverses the text, so cutting the
    // hex would keep the end instead).
    void respostaCortadaNoTamanhoMantido_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<int>("mantido");
        QTest::newRow("444 mantém 3") << 444 << 3;
        QTest::newRow("logado mantém 10") << 747 << 10;
        QTest::newRow("base mantém 11") << 890 << 11;
    }

    void respostaCortadaNoTamanhoMantido()
    {
        QFETCH(int, posicao);
        QFETCH(int, mantido);
        const TTextCipher cifra = novaCifra();
        QByteArray registro = respostaCompleta().monta(cifra);
        const QByteArray texto = "0123456789ABCDEFGHIJ";
        const QByteArray hex = cifra.TextToCriptoHex(texto);
        // Writes the hex of a 20-character text into the field, more than the field keeps. le must
        // return the first 3, 10 or 11 characters of the deciphered text.
        registro[posicao] = char(hex.size());
        registro.replace(posicao + 1, hex.size(), hex);
        QCOMPARE(campoEm(RegistroResposta::le(registro, cifra), posicao), texto.left(mantido));
    }

    void respostaMalformada_data()
    {
        QTest::addColumn<QByteArray>("registro");
        const QByteArray bom = respostaCompleta().monta(novaCifra());
        QTest::newRow("vazia") << QByteArray();
        // The size must be exactly 991, so 990 and 992 are both refused.
        QTest::newRow("um byte a menos") << bom.left(990);
        QTest::newRow("um byte a mais") << bom + '0';
        QByteArray naoHex = bom;
        // g is not a hex digit.
        naoHex[1] = 'g';
        QTest::newRow("login não hex") << naoHex;
        QByteArray impar = bom;
        // A length of 3 cannot be whole hex pairs.
        impar[343] = char(3);
        QTest::newRow("código com hex ímpar") << impar;
        QByteArray comZero = bom;
        // Two more bytes of eco would read into the zero padding, which is not hex.
        comZero[646] = char(static_cast<unsigned char>(comZero[646]) + 2);
        QTest::newRow("eco alcança os zeros") << comZero;
        QByteArray alem = bom;
        // Login's field runs from 0 to 120, so a length of 121 would read into the next field.
        alem[0] = char(121);
        QTest::newRow("login além do campo") << alem;
        alem = bom;
        // The permission field has 30 bytes after its length byte, so 31 is too many.
        alem[859] = char(31);
        QTest::newRow("permissão além do campo") << alem;
        alem = bom;
        // 890 + 1 + 255 runs past the 991-byte record.
        alem[890] = char(255);
        QTest::newRow("base além do fim do registro") << alem;
    }

    void respostaMalformada()
    {
        QFETCH(QByteArray, registro);
        QVERIFY_THROWS_EXCEPTION(Erro, RegistroResposta::le(registro, novaCifra()));
    }

    // Random records and random damage to a good one: every outcome is a refusal (Erro) or a
    // record whose fields fit their kept lengths.
    void fuzzRespostas()
    {
        const TTextCipher cifra = novaCifra();
        const QByteArray bom = respostaCompleta().monta(cifra);
        // A fixed seed makes any failure reproduce on the next run.
        QRandomGenerator aleatorio(20220401);
        int recusas = 0;
        int lidas = 0;
        for (int volta = 0; volta < 4000; ++volta) {
            QByteArray registro;
            if (volta % 2 == 0) {
                // Every eighth turn has exactly 991 bytes, so parsing gets past the size check and
                // the field checks are exercised.
                const int tamanho = volta % 8 == 0 ? 991 : int(aleatorio.bounded(1200));
                registro.resize(tamanho);
                for (char &b : registro)
                    b = char(aleatorio.bounded(256));
            } else {
                registro = bom;
                // Overwrites one to five random bytes of the good record with random values.
                const int danos = 1 + int(aleatorio.bounded(5));
                for (int d = 0; d < danos; ++d)
                    registro[aleatorio.bounded(991)] = char(aleatorio.bounded(256));
            }
            try {
                const RegistroResposta r = RegistroResposta::le(registro, cifra);
                // Whatever is accepted must fit each field's limit: 120 for login and usuario, 100
                // for codigo and eco, and the kept lengths for the rest.
                QVERIFY(r.login.size() <= 120 && r.usuario.size() <= 120 && r.codigo.size() <= 100);
                QVERIFY(r.valor444.size() <= 3 && r.logado.size() <= 10 && r.permissao.size() <= 30);
                QVERIFY(r.baseEntidade.size() <= 11 && r.eco.size() <= 100);
                ++lidas;
            } catch (const Erro &) {
                ++recusas;
            }
        }
        // Both paths must occur, or the fuzz would only test one of refusal and parsing.
        QVERIFY(recusas > 0);
        QVERIFY(lidas > 0);
    }

    void codigoSistema_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo");
        // This program's own name, with or without .exe, gives 0. The other name gives 19 whatever
        // its case.
        QTest::newRow("este programa") << "EnsinoCorvex2022" << "0";
        QTest::newRow("este programa no Windows") << "EnsinoCorvex2022.exe" << "0";
        QTest::newRow("ENSINOCORVEX.EXE") << "ENSINOCORVEX.EXE" << "19";
        QTest::newRow("mesmo nome em minúsculas") << "ensinocorvex.exe" << "19";
    }

    void codigoSistema()
    {
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        QCOMPARE(TfrmKTQModulo::codigoSistema(nome), codigo);
    }
};

QTEST_GUILESS_MAIN(TstRegistrosHandover)
#include "tst_registroshandover.moc"
