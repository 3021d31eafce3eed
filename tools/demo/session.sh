# The demo's session, sourced by ./run and by the demo's tests: the environment every program of
# the demo runs in, the command that starts a stand-in Illustrator by hand inside that
# environment, and the end of every program of the demo.
#
# Every program of the demo that is not a child of ./run (the stand-in Illustrators, the manager's
# own new copy, the browser) notes its process number in the file TARNWICK_DEMO_PIDS names (the
# browser in browser/pids), so that the demo ends them without looking through the processes of
# the whole machine.

# demo_environment FOLDER: points the home, the XDG folders, the temporary folder and the process
# list into the demo folder, and exports them.
demo_environment() {
  local folder=$1
  local home="$folder/demo/home"
  mkdir -p "$home" "$folder/tmp" "$folder/runtime"
  chmod 700 "$folder/tmp" "$folder/runtime"
  export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$folder/runtime" TMPDIR="$folder/tmp" \
    TARNWICK_DEMO_PIDS="$folder/pids"
}

# demo_bus FOLDER: starts a session bus of the demo's own, which ends only after every program on
# it, and exports its address; its process number goes into demo_bus_pid. Call after
# demo_environment.
demo_bus_pid=
demo_bus() {
  local folder=$1
  dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" --print-address=3 \
    3>"$folder/bus" 2>"$folder/bus.log" &
  demo_bus_pid=$!
  local _
  for _ in $(seq 100); do
    [[ -s "$folder/bus" ]] && break
    kill -0 "$demo_bus_pid" 2>/dev/null || { cat "$folder/bus.log" >&2; return 1; }
    sleep 0.1
  done
  [[ -s "$folder/bus" ]] || { echo "The demo's session bus did not start." >&2; return 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# standin_command PROGRAM: the command line, for a shell, that starts the program in the demo's
# environment from any shell: the demo's home, XDG folders, temporary folder, process list and
# session bus, and the display the demo shows on.
standin_command() {
  local name line=env
  for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR TMPDIR \
              TARNWICK_DEMO_PIDS DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XAUTHORITY; do
    [[ -n "${!name:-}" ]] && line+=" $(printf '%q' "$name=${!name}")"
  done
  printf '%s %q' "$line" "$1"
}

# demo_owns FOLDER PROCESS: whether the process runs a program of the demo: one of its arguments
# names a path in the demo folder (a process that has ended has none). Shell built-ins only.
demo_owns() {
  local folder=$1 process=$2 argument
  local -a arguments=()
  mapfile -t -d '' arguments 2>/dev/null <"/proc/$process/cmdline" || return 1
  for argument in "${arguments[@]}"; do
    [[ "$argument" == "$folder"/* || "$argument" == *"=$folder"/* ]] && return 0
  done
  return 1
}

# demo_processes FOLDER: the noted processes that still run a program of the demo, one a line.
demo_processes() {
  local folder=$1 list process
  for list in "$folder/pids" "$folder/browser/pids"; do
    [[ -s "$list" ]] || continue
    while read -r process; do
      [[ "$process" =~ ^[0-9]+$ ]] && demo_owns "$folder" "$process" && echo "$process"
    done <"$list"
  done
  return 0
}

# end_demo_processes FOLDER: asks every noted program of the demo to end and waits until they have,
# saying which it waits for when they take a while; after ten seconds the rest are ended at once.
end_demo_processes() {
  local folder=$1 process tick
  local -a left
  mapfile -t left < <(demo_processes "$folder" | sort -un)
  ((${#left[@]})) || return 0
  kill "${left[@]}" 2>/dev/null || true
  for tick in $(seq 100); do
    local -a running=()
    for process in "${left[@]}"; do
      demo_owns "$folder" "$process" && running+=("$process")
    done
    ((${#running[@]})) || return 0
    left=("${running[@]}")
    if ((tick == 10)); then
      echo "Waiting for the demo's programs to end: $(demo_names "${left[@]}")" >&2
    fi
    sleep 0.1
  done
  echo "Ending at once what did not end: $(demo_names "${left[@]}")" >&2
  kill -KILL "${left[@]}" 2>/dev/null || true
}

# demo_names PROCESS...: "name (number)" of each process, for a message.
demo_names() {
  local process name names=()
  for process in "$@"; do
    name=?
    read -r name 2>/dev/null <"/proc/$process/comm" || true
    names+=("$name ($process)")
  done
  echo "${names[*]}"
}
