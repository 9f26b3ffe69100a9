#pragma once
// Wait windows that count, for the tests of what opens and closes them: installed as the factory
// of the run's wait windows, each one shown adds to esperasMostradas and stays in esperasAbertas
// until it is closed.
namespace ensino::teste {

extern int esperasMostradas;
extern int esperasAbertas;

void instalaEsperaContada();

} // namespace ensino::teste
