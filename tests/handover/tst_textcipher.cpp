/*
 * Tests TTextCipher, which reverses the text and XORs each byte with a key byte plus its position,
 * modulo 256, as the hand-worked vector shows. The constructor's argument serves as the key until
 * setKey replaces it. Encryption gives raw bytes or uppercase hex, and decryption accepts either
 * form. Text, CriptoBin and CriptoHex act as linked properties: setting one recomputes the others,
 * and switching to a different key clears all three. Bad hex, or no key at all, throws Erro.
 */
#include "base/Erro.h"
#include "handover/TextCipher.h"
#include "base/Win1252.h"

#include <QTest>

using namespace ensino;

namespace {

const QByteArray kChave = paraWin1252(QStringLiteral("AbþQ"));   // 41 62 FE 51

// Every byte value once, 0 through 255, so the round trip covers the zero byte and bytes with no
// printable form.
QByteArray todosOsBytes()
{
    QByteArray r;
    for (int b = 0; b < 256; ++b)
        r.append(char(b));
    return r;
}

} // namespace

class TstTextCipher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Key "AbþQ" (n = 4), text "Sé€5!" = 53 E9 80 35 21, reversed 21 35 80 E9 53.
    //   i=1: K[2]='b'=62, 62+1=63;  21 xor 63 = 42
    //   i=2: K[3]='þ'=FE, FE+2=100 -> 00 (mod 256);  35 xor 00 = 35
    //   i=3: K[4]='Q'=51, 51+3=54;  80 xor 54 = D4
    //   i=4: K[1]='A'=41, 41+4=45;  E9 xor 45 = AC
    //   i=5: K[2]='b'=62, 62+5=67;  53 xor 67 = 34
    void vetorCalculadoAMao()
    {
        // "WXYZ" is only the fallback key; setKey overrides it, as chavePadraoSemChave also shows.
        TTextCipher cifra("WXYZ");
        cifra.setKey(kChave);
        const QByteArray texto = paraWin1252(QStringLiteral("Sé€5!"));
        QCOMPARE(cifra.TextToCriptoBin(texto), QByteArray::fromHex("4235D4AC34"));
        QCOMPARE(cifra.TextToCriptoHex(texto), QByteArray("4235D4AC34"));
        // Hex input is accepted in lowercase even though output is uppercase.
        QCOMPARE(cifra.CriptoHexToText("4235d4ac34"), texto);
        // hexParaTexto decodes from Windows-1252 into a QString, so the euro sign comes back as
        // one character.
        QCOMPARE(cifra.hexParaTexto("4235D4AC34"), QStringLiteral("Sé€5!"));
    }

    void idaEVolta_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("ascii") << QByteArray("ADMINISTRADOR 01");
        QTest::newRow("acentos") << paraWin1252(QStringLiteral("João da Conceição, Secretária de Educação"));
        QTest::newRow("euro") << paraWin1252(QStringLiteral("€ 1.000,00 “aspas” – traço"));
        // With 300 bytes the four-byte key repeats 75 times, and the position added to each key
        // byte passes 255, so the sum wraps modulo 256.
        QTest::newRow("chave dá várias voltas") << QByteArray(300, 'x');
        QTest::newRow("todos os bytes") << todosOsBytes();
    }

    void idaEVolta()
    {
        QFETCH(QByteArray, texto);
        TTextCipher cifra("WXYZ");
        cifra.setKey(kChave);
        QCOMPARE(cifra.CriptoBinToText(cifra.TextToCriptoBin(texto)), texto);
        QCOMPARE(cifra.CriptoHexToText(cifra.TextToCriptoHex(texto)), texto);
        // Two hex digits per byte; empty input gives empty output.
        QCOMPARE(cifra.TextToCriptoHex(texto).size(), 2 * texto.size());
        // textoParaHex and hexParaTexto work on QString and convert through Windows-1252, so the
        // round trip goes through deWin1252 and back.
        QCOMPARE(paraWin1252(cifra.hexParaTexto(cifra.textoParaHex(deWin1252(texto)))), texto);
    }

    void propriedadesRecalculam()
    {
        TTextCipher cifra("WXYZ");
        cifra.setKey(kChave);
        const QByteArray texto = paraWin1252(QStringLiteral("Sé€5!"));

        // Setting the text fills both encrypted forms at once.
        cifra.setText(texto);
        QCOMPARE(cifra.CriptoHex(), QByteArray("4235D4AC34"));
        QCOMPARE(cifra.CriptoBin(), QByteArray::fromHex("4235D4AC34"));

        TTextCipher deHex("WXYZ");
        deHex.setKey(kChave);
        deHex.setCriptoHex("4235D4AC34");
        QCOMPARE(deHex.Text(), texto);
        QCOMPARE(deHex.CriptoBin(), QByteArray::fromHex("4235D4AC34"));

        TTextCipher deBin("WXYZ");
        deBin.setKey(kChave);
        deBin.setCriptoBin(QByteArray::fromHex("4235D4AC34"));
        QCOMPARE(deBin.Text(), texto);
        QCOMPARE(deBin.CriptoHex(), QByteArray("4235D4AC34"));
    }

    void trocarChaveLimpa()
    {
        TTextCipher cifra("WXYZ");
        cifra.setKey(kChave);
        cifra.setText("abc");
        // Setting the same key again keeps the text and its encrypted forms.
        cifra.setKey(kChave);
        QCOMPARE(cifra.Text(), QByteArray("abc"));
        QVERIFY(!cifra.CriptoHex().isEmpty());

        // A different key clears the text and both encrypted forms rather than re-encrypting or
        // re-decrypting them.
        cifra.setKey("ZZZZ");
        QVERIFY(cifra.Text().isEmpty());
        QVERIFY(cifra.CriptoBin().isEmpty());
        QVERIFY(cifra.CriptoHex().isEmpty());
    }

    void chavePadraoSemChave()
    {
        TTextCipher padrao(kChave);
        TTextCipher comChave("WXYZ");
        comChave.setKey(kChave);
        // A cipher holding only the constructor key gives the same output as one whose key was set
        // to that value.
        QCOMPARE(padrao.TextToCriptoHex("Sé"), comChave.TextToCriptoHex("Sé"));
        padrao.setKey("WXYZ");
        QVERIFY(padrao.TextToCriptoHex("Sé") != comChave.TextToCriptoHex("Sé"));
    }

    void hexInvalido_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("ímpar") << QByteArray("423");
        QTest::newRow("letra fora do hex") << QByteArray("4G");
        QTest::newRow("espaço") << QByteArray("42 35");
        // The explicit length keeps the two zero bytes. Without it the array would stop at the
        // first zero and hold the valid hex "42".
        QTest::newRow("byte nulo") << QByteArray("42\0\0", 4);
    }

    void hexInvalido()
    {
        QFETCH(QByteArray, hex);
        TTextCipher cifra(kChave);
        QVERIFY_THROWS_EXCEPTION(Erro, cifra.CriptoHexToText(hex));
    }

    void semChaveNenhuma()
    {
        // The braces construct with an empty byte array. With no constructor key and no setKey,
        // encryption throws.
        TTextCipher cifra{QByteArray()};
        QVERIFY_THROWS_EXCEPTION(Erro, cifra.TextToCriptoHex("a"));
    }
};

QTEST_GUILESS_MAIN(TstTextCipher)
#include "tst_textcipher.moc"
