#pragma once
// The module's error type: carries a message in Portuguese, shown to the user as it stands.
#include <QString>
#include <exception>
#include <string>

namespace ensino {

class Erro : public std::exception {
public:
    explicit Erro(QString mensagem) : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toStdString()) {}
    const QString &mensagem() const noexcept { return m_mensagem; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_mensagem;
    std::string m_utf8;
};

// What the user reads of an exception: the message of an Erro, the text of any other.
inline QString textoDoErro(const std::exception &erro)
{
    const auto *nosso = dynamic_cast<const Erro *>(&erro);
    return nosso ? nosso->mensagem() : QString::fromUtf8(erro.what());
}

} // namespace ensino
