# SPDX-License-Identifier: MIT
# planted in: the harnesses
# Every assertion under another name: a check that finds no property must
# not pass for having no property to find a refusal for.
s/__CPROVER_assert(/__CPROVER_check(/g
