#!/bin/sh
# Installs the built program with `cmake --install` into a temporary prefix, as the run command
# does into ~/.local, and starts it as a new user (a temporary HOME): the program folder holds
# only the program's files, the user's tables and configuration appear in the user's folders,
# and removing and reinstalling the program leaves them as they were.
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FALHOU: $*"; failures=$((failures + 1)); }

install_program() {
  cmake --install "$build" --prefix "$work/prefixo" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"; fail "cmake --install"; }
}

# Starts the installed program as the user of $work/casa, waits until its tables exist, ends it.
start_as_user() {
  HOME="$work/casa" XDG_DATA_HOME= XDG_CONFIG_HOME= XDG_DOCUMENTS_DIR= QT_QPA_PLATFORM=offscreen \
    "$work/prefixo/bin/kelvora" >"$work/run.log" 2>&1 &
  pid=$!
  tries=0
  while [ ! -f "$work/casa/.local/share/kelvora/dados/Rescisao.xml" ] && [ $tries -lt 300 ]; do
    sleep 0.2; tries=$((tries + 1))
  done
  sleep 1
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
}

install_program
program="$work/prefixo/lib/kelvora"
for file in bin/kelvora bin/kelvora-calc bin/kelvora.ini dados_ini/Folha.xml dados_ini/cbo.txt \
            conf/Tabela_INSS.dat conf/Legislacao.dat modelos/ReciboSalario.html help imagens docs; do
  [ -e "$program/$file" ] || fail "falta $file na pasta do programa"
done
for folder in dados bkp; do
  [ -e "$program/$folder" ] && fail "a pasta do programa não deve ter $folder/"
done
[ -L "$work/prefixo/bin/kelvora" ] || fail "prefixo/bin/kelvora não é um atalho para o programa"
version=$("$work/prefixo/bin/kelvora" --version) || fail "kelvora --version"
case "$version" in Kelvora*) ;; *) fail "kelvora --version escreveu '$version'" ;; esac
"$work/prefixo/bin/kelvora-calc" folha --mes 2026-03 --salario 3000,00 --csv >/dev/null || fail "kelvora-calc instalado"

mkdir -p "$work/casa"
start_as_user
data="$work/casa/.local/share/kelvora"
for table in Contrato DecimoTerceiro Empregado Empregador Ferias Folha Ocorrencias Rescisao; do
  [ -f "$data/dados/$table.xml" ] || fail "a primeira abertura não criou $data/dados/$table.xml"
done
[ -d "$data/bkp" ] || fail "a primeira abertura não criou $data/bkp"
[ -f "$work/casa/.config/kelvora/kelvora.ini" ] || fail "a configuração do usuário não foi criada"
[ -e "$program/dados" ] && fail "a primeira abertura escreveu na pasta do programa"

# The user's files survive removing and reinstalling the program.
echo "cópia" >"$data/bkp/kv_0100_20260310.tar.gz"
before=$(cd "$data" && find . -type f | sort | xargs md5sum)
rm -rf "$work/prefixo"
install_program
start_as_user
after=$(cd "$data" && find . -type f | sort | xargs md5sum)
[ "$before" = "$after" ] || fail "os dados do usuário mudaram ao reinstalar: antes '$before', depois '$after'"

if [ "$failures" -ne 0 ]; then
  echo "--- saída do programa:"; cat "$work/run.log"
  echo "0 passed, $failures failed"; exit 1
fi
echo "1 passed, 0 failed"
