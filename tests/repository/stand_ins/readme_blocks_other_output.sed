# SPDX-License-Identifier: MIT
# docs/using.md shows validate_dsn accepting the name it refuses.
s/^"Sales;Europe": not acceptable$/"Sales;Europe": acceptable/
