#!/usr/bin/env bash
# Two clients against one local server set: the first starts the servers on known ports and signs
# in as the sample lord, the second joins them through a settings file and signs in as Brenna.
# Each must see its own lord and the other's town on the world map.
#
# Other plays name their two scripts and a checks file: a line "ready PATTERN" (what the first
# client's output holds once it has seen enough), then lines "a PATTERN" or "b PATTERN" that
# the first's or the second's output must match (extended regular expressions), or "!a" and
# "!b" lines that it must not match. An eighth argument names the world case the first client's
# servers play (--world CASE). A ninth names a third client's script, played once the second
# has ended while the first still holds the servers; "c" and "!c" lines check its output.
# "!sa A@@B" says that no screen the first printed holds both A and B (a mark gone with the
# reply its toast announces). # "la PATTERN" and "!la PATTERN" lines check the first's log; a line "firstquits" waits up to
# 30 s for the first client to end by itself instead of stopping it.
set -u
client=$1
scripts=$2
settings=$3
work=$4
firstScript=${5:-two-lords-aldwin.txt}
secondScript=${6:-two-lords-brenna.txt}
checks=${7:-}
worldCase=${8:-}
thirdScript=${9:-}
ready="Tile[(]508,496[)]/FO_Town/TownObjectInfoRoot/TownObjectInfo/lbName"
[ -z "$checks" ] || ready=$(sed -n 's/^ready //p' "$checks" | head -1)
rm -rf "$work"
mkdir -p "$work"
free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port=0
for _ in $(seq 1 50); do
  p=$((20000 + RANDOM % 9000))
  if free "$p" && free $((p + 1)) && free $((p + 2)); then port=$p; break; fi
done
[ "$port" -ne 0 ] || { echo "no free ports"; exit 1; }
# Standard input stays open (a fifo held by this script), so the first run ends by the signal.
fifo="$work/a.in"
mkfifo "$fifo"
"$client" --data "$work/a" --world $worldCase --port "$port" --script "$scripts/$firstScript" \
  <"$fifo" >"$work/a.out" 2>"$work/a.err" &
first=$!
exec 3>"$fifo"
trap 'exec 3>&-; kill -TERM "$first" 2>/dev/null' EXIT
for _ in $(seq 1 200); do
  grep -q "local servers: login" "$work/a.err" 2>/dev/null && break
  sleep 0.05
done
sed -e 's/"LocalServers": true/"LocalServers": false/' -e "s/127.0.0.1:18080/127.0.0.1:$port/" \
  "$settings" >"$work/b.json"
"$client" --data "$work/b" --settings "$work/b.json" --script "$scripts/$secondScript" \
  </dev/null >"$work/b.out" 2>"$work/b.err"
second=$?
third=0
if [ -n "$thirdScript" ]; then
  "$client" --data "$work/c" --settings "$work/b.json" --script "$scripts/$thirdScript" \
    </dev/null >"$work/c.out" 2>"$work/c.err"
  third=$?
fi
# The first client has printed what it waits for by now when all went well; give it a moment.
for _ in $(seq 1 400); do
  grep -Eq "$ready" "$work/a.out" 2>/dev/null && break
  sleep 0.05
done
if [ -n "$checks" ] && grep -q '^firstquits' "$checks"; then
  for _ in $(seq 1 600); do
    kill -0 "$first" 2>/dev/null || break
    sleep 0.05
  done
fi
kill -TERM "$first" 2>/dev/null
wait "$first"
firstRc=$?
trap - EXIT
exec 3>&-
fail() { echo "$1"; echo "--- first"; tail -50 "$work/a.err"; echo "--- second"; tail -50 "$work/b.err"; exit 1; }
[ "$firstRc" -eq 0 ] || fail "the first client exited with $firstRc"
[ "$second" -eq 0 ] || fail "the second client exited with $second"
[ "$third" -eq 0 ] || { tail -50 "$work/c.err"; fail "the third client exited with $third"; }
# Whether one printed screen (from a "screen " line to the next) holds lines matching both.
screen_holds_both() {
  awk -v a="$1" -v b="$2" '/^screen /{ if (ha && hb) found = 1; ha = hb = 0 }
    $0 ~ a { ha = 1 } $0 ~ b { hb = 1 } END { exit !(found || (ha && hb)) }' "$3"
}
if [ -n "$checks" ]; then
  while read -r who pattern; do
    case "$who" in
      a) grep -Eq "$pattern" "$work/a.out" || fail "the first does not show: $pattern" ;;
      b) grep -Eq "$pattern" "$work/b.out" || fail "the second does not show: $pattern" ;;
      !a) ! grep -Eq "$pattern" "$work/a.out" || fail "the first shows: $pattern" ;;
      !b) ! grep -Eq "$pattern" "$work/b.out" || fail "the second shows: $pattern" ;;
      c) grep -Eq "$pattern" "$work/c.out" || fail "the third does not show: $pattern" ;;
      !c) ! grep -Eq "$pattern" "$work/c.out" || fail "the third shows: $pattern" ;;
      !sa) ! screen_holds_both "${pattern%%@@*}" "${pattern#*@@}" "$work/a.out" ||
        fail "a screen of the first shows both: $pattern" ;;
      la) grep -Eq "$pattern" "$work/a.err" || fail "the first's log lacks: $pattern" ;;
      !la) ! grep -Eq "$pattern" "$work/a.err" || fail "the first's log holds: $pattern" ;;
    esac
  done <"$checks"
  exit 0
fi
grep -q 'Lord/Name UILabel depth=4/0 text="Lv.5 Aldwin"' "$work/a.out" || fail "the first is not Aldwin"
grep -q 'Lord/Name UILabel depth=4/0 text="Lv.12 Brenna"' "$work/b.out" || fail "the second is not Brenna"
grep -q 'Centre UILabel depth=0/0 text="X:508 Y:496 (my town X:508 Y:496)"' "$work/b.out" ||
  fail "the second's map is not around her town"
# Brenna is in no alliance yet: her town carries no tag, and the alliance she would join shows
# the figures its leader sees.
grep -Eq 'lbName UILabel depth=[0-9/]+ text="Brenna"' "$work/a.out" ||
  fail "the first does not see Brenna's town untagged"
for figure in 'Members: 1/50' 'Power: 12,000' 'Language: English'; do
  grep -q "AllianceLobbyPopup(Clone)/Banner/[A-Za-z]* UILabel depth=[0-9/]* text=\"$figure\"" "$work/a.out" ||
    fail "the first's lobby does not show $figure"
done
for figure in 'Member/Count UILabel depth=[0-9/]* text="1 / 50"' 'Power UILabel depth=[0-9/]* text="12,000"' \
  'Language/Label UILabel depth=[0-9/]* text="English"'; do
  grep -q "AllianceListPopup(Clone)/Scroll/Grid/0/$figure" "$work/b.out" ||
    fail "the second's alliance list does not show $figure"
done
grep -Eq 'lbName UILabel depth=[0-9/]+ text="[(]DAWN[)]Aldwin"' "$work/b.out" ||
  fail "the second does not see Aldwin's town"
exit 0
