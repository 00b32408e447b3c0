#!/usr/bin/env bash
# expect_exit.sh CODE PATTERN COMMAND...: passes when COMMAND ends with CODE and its error
# output contains PATTERN.
code=$1; pattern=$2; shift 2
err=$("$@" 2>&1 >/dev/null)
actual=$?
if [ "$actual" -ne "$code" ]; then echo "exit $actual, expected $code: $err"; exit 1; fi
if ! grep -qF -- "$pattern" <<<"$err"; then echo "missing '$pattern' in: $err"; exit 1; fi
