#!/usr/bin/env python3
"""Reference values for shock_interaction_test.cpp, computed independently of
the program in 50-digit arithmetic (mpmath, Debian python3-mpmath).

Shock angles are roots of the cubic in sin^2(beta) (the weak one the middle,
the strong one the largest root); the largest deflection is where
d theta / d beta vanishes, found numerically rather than from its closed
form; the states behind follow from the normal-shock relations written for
the normal Mach number, the fans from the Prandtl-Meyer function and the
isentropic relations. The criteria are roots in the wedge angle, found by
bracketing and the Illinois method. Three-shock theory is sought along the
slip line's direction delta (the program follows the reflected shock's
angle instead): the reflected shock's turn theta - delta, first on its weak
branch from delta = theta down, then on its strong branch back up. Prints
the limit kVonNeumannLimit and the tables kCriteria, kReflections,
kIntersections and kMergings as C++ initialisers, one after the other.
Angles are printed in degrees; -1 stands for an angle or a state that does
not exist."""
from mpmath import mp, mpf, sin, cos, asin, atan, sqrt, pi, exp, log, polyroots, findroot, degrees, radians, diff

mp.dps = 50


def num(x):
    return mp.nstr(x, 25) + "L"


def deflection(m, beta, g):
    return atan(2 / mp.tan(beta) * (m**2 * sin(beta)**2 - 1) / (m**2 * (g + cos(2 * beta)) + 2))


def mach_angle(m):
    return asin(1 / m)


def max_point(m, g):
    """(theta max, beta*), beta* where the deflection stops rising."""
    mu = mach_angle(m)
    slope = lambda b: diff(lambda x: deflection(m, x, g), b)
    lo, hi = mu + (pi / 2 - mu) * mpf('1e-6'), pi / 2 - (pi / 2 - mu) * mpf('1e-6')
    beta = findroot(slope, (lo, hi), solver='illinois', tol=mpf(10)**-40, maxsteps=500)
    return deflection(m, beta, g), beta


def shock_angles(m, theta, g):
    """(weak, strong) shock angles of the turn theta, or None beyond theta max."""
    if theta == 0:
        return mach_angle(m), pi / 2
    # Close to the Mach angle the weak and the spurious root nearly meet;
    # more digits keep them apart.
    with mp.workdps(150):
        s2 = sin(theta)**2
        b = -(m**2 + 2) / m**2 - g * s2
        c = (2 * m**2 + 1) / m**4 + ((g + 1)**2 / 4 + (g - 1) / m**2) * s2
        d = -cos(theta)**2 / m**4
        roots = polyroots([1, b, c, d], maxsteps=800, extraprec=600)
        real = sorted(r.real for r in roots if abs(r.imag) < mpf(10)**-60)
        if len(real) < 3:
            return None
        angles = asin(sqrt(real[1])), asin(sqrt(real[2]))
    return +angles[0], +angles[1]


def jump(m, beta, theta, g):
    """M, p, T, rho and p0 ratios behind the shock of angle beta turning by theta."""
    mn2 = (m * sin(beta))**2
    p = 1 + 2 * g / (g + 1) * (mn2 - 1)
    rho = (g + 1) * mn2 / ((g - 1) * mn2 + 2)
    t = p / rho
    mn2b = ((g - 1) * mn2 + 2) / (2 * g * mn2 - (g - 1))
    m2 = sqrt(mn2b) / sin(beta - theta)
    p0 = rho**(g / (g - 1)) * p**(-1 / (g - 1))
    return m2, p, t, rho, p0


def weak(m, theta, g):
    beta = shock_angles(m, theta, g)[0]
    return (beta,) + jump(m, beta, theta, g)


def strong_pressure(m, theta, g):
    beta = shock_angles(m, theta, g)[1]
    return 1 + 2 * g / (g + 1) * ((m * sin(beta))**2 - 1)


def sonic_turn(m, g):
    """The weak shock's turn at which M2 = 1."""
    top, _ = max_point(m, g)
    f = lambda th: weak(m, th, g)[1] - 1
    return findroot(f, (top * mpf('1e-3'), top * (1 - mpf('1e-12'))), solver='illinois', tol=mpf(10)**-40,
                    maxsteps=500)


def criteria(m, g):
    """(theta D, theta N or None), radians."""
    sonic = sonic_turn(m, g)

    def gap(th):
        m2 = weak(m, th, g)[1]
        return th - max_point(m2, g)[0] if m2 > 1 else th
    theta_d = findroot(gap, (sonic * mpf('1e-3'), sonic * (1 - mpf('1e-9'))), solver='illinois',
                       tol=mpf(10)**-40, maxsteps=500)
    normal = 1 + 2 * g / (g + 1) * (m**2 - 1)

    def excess(th):
        _, m2, p2, _, _, _ = weak(m, th, g)
        angles = shock_angles(m2, th, g)
        beta2 = angles[0] if angles else max_point(m2, g)[1]
        return p2 * (1 + 2 * g / (g + 1) * ((m2 * sin(beta2))**2 - 1)) - normal
    if excess(theta_d) < 0:
        return theta_d, None
    theta_n = findroot(excess, (theta_d * mpf('1e-3'), theta_d), solver='illinois', tol=mpf(10)**-40, maxsteps=500)
    return theta_d, theta_n


def three_shock(m, theta, g, m2, p2):
    """(delta, stem, reflected beta, p, M behind reflected, M behind stem) or None."""
    top1, _ = max_point(m, g)
    top2, beta_star2 = max_point(m2, g)
    least = max(mpf(0), theta - top2)

    def mismatch(delta, branch):
        angles = shock_angles(m2, theta - delta, g)
        beta = angles[branch] if angles else beta_star2
        return p2 * (1 + 2 * g / (g + 1) * ((m2 * sin(beta))**2 - 1)) - strong_pressure(m, min(delta, top1), g)
    n = 400
    # delta = theta itself (no reflected turn) is left out: the cubic's two
    # lower roots merge there, at the Mach angle.
    near = theta * (1 - mpf(10)**-12)
    for branch, ends in ((0, (near, least)), (1, (least, near))):
        previous = None
        for i in range(n + 1):
            delta = ends[0] + (ends[1] - ends[0]) * i / n
            f = mismatch(delta, branch)
            if previous is not None and (previous[1] < 0) != (f < 0):
                root = findroot(lambda d: mismatch(d, branch), (previous[0], delta), solver='illinois',
                                tol=mpf(10)**-40, maxsteps=500)
                beta_r = shock_angles(m2, theta - root, g)[branch]
                stem = shock_angles(m, root, g)[1]
                mr, pr, _, _, _ = jump(m2, beta_r, theta - root, g)
                ms = jump(m, stem, root, g)[0]
                return root, stem, beta_r, p2 * pr, mr, ms
            previous = (delta, f)
    return None


REFLECTIONS = [  # (M1, gamma, theta degrees)
    (2.8, 1.4, "16"),       # regular: Anderson's example
    (3, 1.4, "20"),         # dual
    (3, 1.4, "22"),         # Mach
    (2, 1.4, "14"),         # Mach with a strong reflected shock at the triple point
    (5, 1.4, "30"),
    (10, 1.4, "35"),
    (1.5, 1.3, "4"),
    (4, 1.67, "25"),
    (3, 1.05, "20"),        # gamma near 1
    (6, 10, "4.5"),         # large gamma
    (2.8, 1.4, "0"),        # no wedge: Mach waves only
    (1.2, 1.4, "0.5"),
]
CRITERIA = [(1.05, 1.4), (1.5, 1.4), (2, 1.4), (2.5, 1.4), (3, 1.4), (5, 1.4), (10, 1.4), (100, 1.4),
            (3, 1.67), (3, 1.05), (4, 1.0001), (20, 10), (2, 3)]

def von_neumann_limit(g):
    """The M1 at which theta N reaches theta D: below it there is no theta N."""
    normal = lambda m: 1 + 2 * g / (g + 1) * (m**2 - 1)

    def excess(m):
        d = criteria(m, g)[0]
        _, m2, p2, _, _, _ = weak(m, d, g)
        angles = shock_angles(m2, d, g)
        beta2 = angles[0] if angles else max_point(m2, g)[1]
        return p2 * (1 + 2 * g / (g + 1) * ((m2 * sin(beta2))**2 - 1)) - normal(m)
    return findroot(excess, (mpf(2), mpf('2.5')), solver='illinois', tol=mpf(10)**-30, maxsteps=200)


print("// kVonNeumannLimit: M1 at which theta N stops existing, gamma = 1.4")
print("    " + num(von_neumann_limit(mpf(1.4))) + ";")
print()
print("// kCriteria: M1, gamma, theta D, theta N (-1: none), degrees")
for m, g in CRITERIA:
    d, n = criteria(mpf(m), mpf(g))
    print("    {%r, %r, %s, %s}," % (m, g, num(degrees(d)), num(degrees(n)) if n is not None else "-1.0L"))

print()
print("// kReflections: M1, gamma, theta; theta D, theta N; incident beta, M2, p, T, rho, p0 ratios;")
print("// regular beta2, Phi, M3, p, T, rho, p0 on the free stream; three-shock delta, stem, reflected beta,")
print("// p3/p1, M behind reflected and stem (-1 where absent)")
for m, g, th in REFLECTIONS:
    mm, gm, theta = mpf(m), mpf(g), radians(mpf(th))
    d, n = criteria(mm, gm)
    beta1, m2, p2, t2, r2, q2 = weak(mm, theta, gm)
    if theta <= d:
        angles = shock_angles(m2, theta, gm)
        beta2 = angles[0] if angles else max_point(m2, gm)[1]
        m3, p3, t3, r3, q3 = jump(m2, beta2, theta, gm)
        regular = [degrees(beta2), degrees(beta2 - theta), m3, p2 * p3, t2 * t3, r2 * r3, q2 * q3]
    else:
        regular = [mpf(-1)] * 7
    dual = n is not None and n < theta <= d
    triple = three_shock(mm, theta, gm, m2, p2) if (dual or theta > d) else None
    if triple:
        mach_reflection = [degrees(triple[0]), degrees(triple[1]), degrees(triple[2])] + list(triple[3:])
    else:
        mach_reflection = [mpf(-1)] * 6
    print("    {%r, %r, %sL, %s, %s, {%s}, {%s}, {%s}}," % (
        m, g, th, num(degrees(d)), num(degrees(n)) if n is not None else "-1.0L",
        ", ".join(num(x) for x in [degrees(beta1), m2, p2, t2, r2, q2]), ", ".join(num(x) for x in regular),
        ", ".join(num(x) for x in mach_reflection)))

INTERSECTIONS = [  # (M1, gamma, upper, lower degrees)
    (3, 1.4, "20", "15"), (3, 1.4, "10", "10"), (2, 1.4, "5", "0"), (5, 1.4, "25", "5"), (2.5, 1.3, "8", "12"),
    (3, 1.05, "10", "20"), (8, 10, "2", "3"), (1.3, 1.4, "1", "0.5"),
]
print()
print("// kIntersections: M1, gamma, upper, lower turn; slip line, p4/p1; upper and lower incident beta,")
print("// M behind it, transmitted beta, M behind it")
for m, g, u, lw in INTERSECTIONS:
    mm, gm, tu, tl = mpf(m), mpf(g), radians(mpf(u)), radians(mpf(lw))
    bu, mu2, pu = weak(mm, tu, gm)[:3]
    bl, ml2, pl = weak(mm, tl, gm)[:3]

    def side(turn, m2, p2):
        beta = weak(m2, turn, gm)[0]
        return beta, p2 * (1 + 2 * gm / (gm + 1) * ((m2 * sin(beta))**2 - 1))
    f = lambda phi: side(tu - phi, mu2, pu)[1] - side(tl + phi, ml2, pl)[1]
    if tu == tl:
        phi = mpf(0)
    elif tl == 0:
        phi = tu  # the upper shock crosses a Mach wave and goes on unchanged
    elif tu == 0:
        phi = -tl
    else:
        # both transmitted turns between 0 and their stream's theta max,
        # kept a little inside where the cubic's roots merge
        lo = max(tu - max_point(mu2, gm)[0], -tl)
        hi = min(tu, max_point(ml2, gm)[0] - tl)
        inside = (hi - lo) * mpf(10)**-12
        phi = findroot(f, (lo + inside, hi - inside), solver='illinois', tol=mpf(10)**-40, maxsteps=500)
    btu, p4 = side(tu - phi, mu2, pu)
    btl, _ = side(tl + phi, ml2, pl)
    mtu = jump(mu2, btu, tu - phi, gm)[0]
    mtl = jump(ml2, btl, tl + phi, gm)[0]
    print("    {%r, %r, %sL, %sL, %s, %s, {%s}, {%s}}," % (
        m, g, u, lw, num(degrees(phi)), num(p4), ", ".join(num(x) for x in [degrees(bu), mu2, degrees(btu), mtu]),
        ", ".join(num(x) for x in [degrees(bl), ml2, degrees(btl), mtl])))


def nu_of(m, g):
    x = sqrt(m * m - 1)
    return sqrt((g + 1) / (g - 1)) * atan(sqrt((g - 1) / (g + 1)) * x) - atan(x)


def mach_of_nu(nu, g):
    f = lambda s: nu_of(1 + exp(s), g) - nu
    lo, hi = mpf(-1), mpf(1)
    while f(lo) > 0:
        lo *= 2
    while f(hi) < 0:
        hi *= 2
    return 1 + exp(findroot(f, (lo, hi), solver='illinois', tol=mpf(10)**-45, maxsteps=500))


def reflected(m3, turn, g):
    """(p ratio, M behind) of the wave turning the stream of region 3 back by turn."""
    if turn > 0:
        beta = weak(m3, turn, g)[0]
        mm, p = jump(m3, beta, turn, g)[:2]
        return p, mm
    if turn == 0:
        return mpf(1), m3
    m5 = mach_of_nu(nu_of(m3, g) - turn, g)
    ratio = (1 + (g - 1) / 2 * m3**2) / (1 + (g - 1) / 2 * m5**2)
    return ratio**(g / (g - 1)), m5


MERGINGS = [  # (M1, gamma, first, second degrees)
    (2, 1.4, "10", "10"),    # a reflected shock
    (3, 1.4, "5", "15"),     # a reflected fan
    (5, 1.4, "20", "10"), (2.5, 1.67, "10", "5"), (1.5, 1.4, "3", "2"), (3, 1.05, "10", "10"),
    (10, 3, "2", "10"), (4, 1.4, "0.5", "0.25"),
]
print()
print("// kMergings: M1, gamma, first, second turn; first and second shock beta, transmitted turn and beta,")
print("// p/p1, M behind the transmitted shock, reflected turn, M behind it")
for m, g, a, b in MERGINGS:
    mm, gm, t1, t2 = mpf(m), mpf(g), radians(mpf(a)), radians(mpf(b))
    b1, m2, p2 = weak(mm, t1, gm)[:3]
    b2, m3, p3 = weak(m2, t2, gm)[:3]
    total = t1 + t2
    f = lambda t: weak(mm, t, gm)[2] - p2 * p3 * reflected(m3, total - t, gm)[0]
    # from where the reflected shock detaches (or t = 0) to theta max(M1)
    lo = max(total - max_point(m3, gm)[0], mpf(0))
    hi = max_point(mm, gm)[0]
    inside = (hi - lo) * mpf(10)**-12
    t = findroot(f, (lo + inside, hi - inside), solver='illinois', tol=mpf(10)**-40, maxsteps=500)
    bt, mt, pt = weak(mm, t, gm)[:3]
    m5 = reflected(m3, total - t, gm)[1]
    print("    {%r, %r, %sL, %sL, {%s}}," % (m, g, a, b, ", ".join(num(x) for x in [
        degrees(b1), degrees(b2 + t1), degrees(t), degrees(bt), pt, mt, degrees(t - total), m5])))
