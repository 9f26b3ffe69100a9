#pragma once
// Stand-in for the suite's main window: listens where the suite listens and answers the module's
// hand-over request with the values it was given, or wrongly on purpose.
#include "handover/RegistroResposta.h"
#include "handover/SegredosHandover.h"
#include "handover/TextCipher.h"

#include <QString>

class QLocalSocket;

namespace ensino {

class SuiteSubstituta {
public:
    enum class Falha {
        Nenhuma,
        OutroHandle,   // echo carries the verification text with another handle
        Lixo,          // a field holds characters that are not hex
        Comprimento,   // a length byte beyond its field
        Truncado,      // a record shorter than the answer record
        Longo,         // a record longer than the answer record
        Corta,         // the frame announces the whole record but ends half-way
        SemResposta,   // reads the request and never answers
    };

    // Raises Erro on an unknown name.
    static Falha falhaDe(const QString &nome);

    SuiteSubstituta(const SegredosHandover &segredos, RegistroResposta resposta, Falha falha);
    // Serves until killed, or after one connection when `umaVez`. Returns the exit code.
    int serve(const QString &caminhoSocket, bool umaVez);

private:
    void atende(QLocalSocket &socket);
    QByteArray respostaPara(const QByteArray &handle, const QByteArray &verificacao) const;

    QByteArray m_verificacao;
    TTextCipher m_cifra;
    RegistroResposta m_resposta;
    Falha m_falha;
};

} // namespace ensino
