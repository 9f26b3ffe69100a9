#pragma once
// Where a run sends its report: the preview window in the desktop program, files on the command line.
namespace ensino {

class Relatorio;

class SaidaRelatorio {
public:
    virtual ~SaidaRelatorio() = default;
    virtual void imprime(Relatorio &relatorio) = 0;
};

} // namespace ensino
