#pragma once
// Text cipher shared with the suite: every text of the hand-over records travels enciphered with it.
// It works on single-byte Windows-1252 texts; the QString helpers convert through Windows-1252.
#include <QByteArray>
#include <QString>

namespace ensino {

class TTextCipher {
public:
    // `chavePadrao` is the component's own key, used while no key is set.
    explicit TTextCipher(QByteArray chavePadrao);

    QByteArray TextToCriptoBin(const QByteArray &texto) const;
    QByteArray TextToCriptoHex(const QByteArray &texto) const;
    QByteArray CriptoHexToText(const QByteArray &hex) const;   // raises Erro on a text that is not hex
    QByteArray CriptoBinToText(const QByteArray &cifrado) const;

    // Windows-1252 conveniences (raise Erro on characters Windows-1252 cannot hold).
    QByteArray textoParaHex(const QString &texto) const;
    QString hexParaTexto(const QByteArray &hex) const;

    QByteArray Key() const { return m_key; }
    QByteArray Text() const { return m_text; }
    QByteArray CriptoBin() const { return m_criptoBin; }
    QByteArray CriptoHex() const { return m_criptoHex; }
    void setKey(const QByteArray &key);   // a different key clears Text, CriptoBin and CriptoHex
    void setText(const QByteArray &text);
    void setCriptoBin(const QByteArray &criptoBin);
    void setCriptoHex(const QByteArray &criptoHex);

private:
    QByteArray aplicaChave(QByteArray bytes) const;

    QByteArray m_chavePadrao;
    QByteArray m_key;
    QByteArray m_text;
    QByteArray m_criptoBin;
    QByteArray m_criptoHex;
};

} // namespace ensino
