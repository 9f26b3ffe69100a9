#pragma once
// An edit's validator that turns whatever is typed or pasted into upper case.
#include <QValidator>

namespace ensino {

class ValidadorMaiusculas : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &posicao) const override;
};

} // namespace ensino
