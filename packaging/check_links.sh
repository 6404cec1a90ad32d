#!/usr/bin/env bash
# Every local link and image of an HTML page leads somewhere: a file beside the page, or an id in the page
# (also after a file's name). Web addresses are left alone.
set -u
page=$1
folder=$(dirname "$page")
fail=0
[ -s "$page" ] || { echo "FAIL: $page missing" >&2; exit 1; }
ids=$(grep -oE '\bid="[^"]+"' "$page" | sed -E 's/^id="(.*)"$/\1/')
has_id() { grep -qxF -- "$1" <<<"$ids"; }
count=0
while IFS= read -r target; do
    count=$((count + 1))
    case "$target" in
    *://* | mailto:*) continue ;;
    "#"*)
        has_id "${target#\#}" || { echo "FAIL: $page: no id for link $target" >&2; fail=1; }
        ;;
    *)
        file=${target%%#*}
        file=${file%%\?*}
        [ -e "$folder/$file" ] || { echo "FAIL: $page: $target leads to no file" >&2; fail=1; }
        # A fragment on a link to this same page must name one of its ids.
        if [ "$file" = "$(basename "$page")" ] && [ "$target" != "$file" ]; then
            has_id "${target#*#}" || { echo "FAIL: $page: no id for link $target" >&2; fail=1; }
        fi
        ;;
    esac
done < <(grep -oE '\b(href|src)="[^"]*"' "$page" | sed -E 's/^(href|src)="(.*)"$/\2/')
[ "$count" -gt 0 ] || { echo "FAIL: $page has no links or images at all" >&2; exit 1; }
[ "$fail" = 0 ] && echo "links of $(basename "$page"): $count, all lead somewhere"
exit "$fail"
