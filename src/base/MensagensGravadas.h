#pragma once
// Messages kept in order instead of shown: headless runs and tests.
#include "base/Mensagens.h"

#include <QList>

namespace ensino {

class MensagensGravadas : public Mensagens {
public:
    struct Mensagem {
        QString titulo;
        QString texto;
        IconeMensagem icone;
    };

    void aviso(const QString &titulo, const QString &texto, IconeMensagem icone) override;
    const QList<Mensagem> &mensagens() const { return m_mensagens; }
    QStringList textos() const;

private:
    QList<Mensagem> m_mensagens;
};

} // namespace ensino
