#!/bin/bash
# The core's programs load neither Qt nor libxcb, directly or through another
# library: usage: core_links.sh PROGRAM...
status=0
for program in "$@"; do
    if ! libraries=$(ldd "$program"); then
        echo "ldd failed on $program"
        exit 1
    fi
    # A list without the C library would say nothing about what is loaded.
    if ! grep -q 'libc\.so' <<<"$libraries"; then
        echo "no libraries listed for $program"
        exit 1
    fi
    if grep -E 'libQt6|libxcb' <<<"$libraries"; then
        echo "$program loads the front end's libraries above"
        status=1
    fi
done
exit $status
